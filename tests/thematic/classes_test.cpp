/*
 * Checks how ClassBreaks cuts a list of numbers into classes by three methods, and how ClassOf
 * finds the class of a value. A bound is the inclusive upper end of its class and the last class
 * has none, so k classes come back as k - 1 bounds. Hand-worked lists fix the exact results first.
 * Random lists then compare natural breaks with two slower computations, and check rules that hold
 * for all three methods. The slower computations work on sorted lists, which the tests prepare
 * before calling them.
 */
#include "thematic/classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Bounds = std::vector<double>;
constexpr double Inf = std::numeric_limits<double>::infinity();
// NaN equals nothing, itself included, so it stands only among the inputs and not in an expected
// list of bounds.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Both ends are included, and a `from` above `to` gives an empty list.
Bounds Range(int from, int to)
{
    Bounds out;
    for (int v = from; v <= to; ++v)
        out.push_back(v);
    return out;
}

// Three clusters far apart: 0..99, 1000..1099 and 5000..5049.
Bounds Clusters()
{
    // 250 values, already ascending. Three quantiles cut them after ranks 84 and 167 (250/3 and
    // 500/3 rounded up), which are the values 83 and 1066, while natural breaks cut in the wide
    // gaps, after 99 and 1099.
    Bounds out = Range(0, 99);
    for (double v : Range(1000, 1099))
        out.push_back(v);
    for (double v : Range(5000, 5049))
        out.push_back(v);
    return out;
}

// Equal intervals as the rule writes them, to compare with exactly.
Bounds Steps(double min, double max, int classes)
{
    // Steps(2, 4, 5) gives 2.4, 2.8, 3.2 and 3.6, without the two ends. The product is taken
    // before the division; another order can round differently and fail the exact comparison.
    Bounds out;
    for (int i = 1; i < classes; ++i)
        out.push_back(min + (max - min) * i / classes);
    return out;
}

// `what` also becomes the name of the test case, so it must be unique in the table and keep to
// letters, digits and underscores.
struct MethodsRow {
    const char* what;
    Bounds values;
    int classes;
    Bounds natural;
    Bounds quantiles;
    Bounds equal;
};

// GoogleTest finds this function through the type of its argument and names a failing row by its
// text instead of dumping its bytes.
void PrintTo(const MethodsRow& row, std::ostream* out)
{
    *out << row.what;
}

class ThreeMethods : public ::testing::TestWithParam<MethodsRow> {};

// EXPECT lets the other two methods still report when one of them gives wrong bounds.
TEST_P(ThreeMethods, GiveTheirBounds)
{
    const MethodsRow& row = GetParam();
    EXPECT_EQ(ClassBreaks(row.values, row.classes, ClassMethod::NaturalBreaks), row.natural);
    EXPECT_EQ(ClassBreaks(row.values, row.classes, ClassMethod::Quantiles), row.quantiles);
    EXPECT_EQ(ClassBreaks(row.values, row.classes, ClassMethod::EqualIntervals), row.equal);
}

// Quantile bounds stand at rank i * n / k rounded up: six values in three classes cut at ranks 2
// and 4, so -8 and 0 in "negative_values". Repeated bounds merge and one equal to the largest
// value is dropped. "extreme_magnitudes" writes {0} by hand because Steps would overflow: 1e308 -
// (-1e308) is beyond the largest double.
INSTANTIATE_TEST_SUITE_P(
    Table, ThreeMethods,
    ::testing::Values(
        MethodsRow{"empty", {}, 5, {}, {}, {}},
        MethodsRow{"one_value", {7}, 5, {}, {}, {}},
        MethodsRow{"all_values_equal", {3, 3, 3, 3}, 4, {}, {}, {}},
        MethodsRow{"one_class", {1, 2, 3}, 1, {}, {}, {}},
        MethodsRow{"classes_below_one_count_as_one", {1, 2, 3}, -3, {}, {}, {}},
        MethodsRow{"two_values", {4, 2}, 5, {2}, {2}, Steps(2, 4, 5)},
        // Quantiles: rank 6 of 8 is the largest value, which would leave the last class empty.
        MethodsRow{"ties_in_the_values", {9, 1, 2, 1, 9, 2, 1, 9}, 3, {1, 2}, {1}, Steps(1, 9, 3)},
        MethodsRow{"fewer_distinct_values_than_classes", {5, 1, 5, 1, 3}, 7, {1, 3}, {1, 3}, Steps(1, 5, 7)},
        MethodsRow{"negative_values", {-10, -8, -1, 0, 2, 3}, 3, {-8, 0}, {-8, 0}, Steps(-10, 3, 3)},
        // {1}{2, 3} and {1, 2}{3} deviate alike: the smaller bound.
        MethodsRow{"tied_partitions", {1, 2, 3}, 2, {1}, {2}, {2}},
        MethodsRow{"tied_partitions_of_five", {0, 1, 2, 3, 4}, 2, {1}, {2}, {2}},
        // The tie holds in decimals; in doubles the two sums differ in their last bits.
        MethodsRow{"tie_in_decimal_fractions", {0.1, 0.2, 0.3}, 2, {0.1}, {0.2}, Steps(0.1, 0.3, 2)},
        MethodsRow{"tie_in_tiny_values", {1e-300, 2e-300, 3e-300}, 2, {1e-300}, {2e-300}, Steps(1e-300, 3e-300, 2)},
        MethodsRow{"extreme_magnitudes", {1e308, -1e308, 0}, 2, {-1e308}, {0}, {0}},
        MethodsRow{"non_finite_values_left_out", {NaN, 1, Inf, 2, -Inf, 3}, 2, {1}, {2}, {2}},
        MethodsRow{"only_non_finite_values", {NaN, Inf, -Inf}, 3, {}, {}, {}},
        MethodsRow{"list_of_250", Range(1, 250), 5, {50, 100, 150, 200}, {50, 100, 150, 200}, Steps(1, 250, 5)},
        MethodsRow{"clusters_in_a_list_of_250", Clusters(), 3, {99, 1099}, {83, 1066}, Steps(0, 5049, 3)}),
    [](const auto& info) { return std::string(info.param.what); });

// The partition natural breaks must find, by trying every one: the sorted values cut into at
// most `classes` groups, never between equal values, the smallest sum of squared deviations,
// of tied sums the smaller bounds.
struct Partition {
    long double sum = 0;
    // The last value of each group except the final one, in the form ClassBreaks returns.
    Bounds bounds;
};

// Covers sorted[from] up to but not including sorted[to]. The group must hold at least one value,
// or the mean divides by zero. For 1, 2, 3 the mean is 2 and the sum 2.
long double SquaredDeviations(const Bounds& sorted, std::size_t from, std::size_t to)
{
    long double mean = 0;
    for (std::size_t i = from; i < to; ++i)
        mean += sorted[i];
    mean /= static_cast<long double>(to - from);
    long double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += (sorted[i] - mean) * (sorted[i] - mean);
    return sum;
}

// Each bit of `cuts` stands for one gap: bit g set means a cut after sorted[g]. The list must not
// be empty, since size() - 1 would wrap round, and must stay short: ten values already make 512
// patterns.
std::vector<Partition> EveryPartition(const Bounds& sorted, int classes)
{
    std::vector<Partition> out;
    const std::size_t gaps = sorted.size() - 1;
    for (std::uint32_t cuts = 0; cuts < (1u << gaps); ++cuts) {
        // Fewer cuts than classes - 1 are let through, because a list may have fewer distinct
        // values than classes.
        if (std::popcount(cuts) > classes - 1)
            continue;
        Partition p;
        std::size_t from = 0;
        bool splitsEqual = false;
        // The extra step g == gaps closes the last group, which has no bound. With three values
        // and cuts = 1, step 0 closes the first value alone, step 1 is skipped and step 2 closes
        // the other two.
        for (std::size_t g = 0; g <= gaps; ++g) {
            if (g < gaps && !(cuts & (1u << g)))
                continue;
            if (g < gaps) {
                // A cut between equal values would put one value into two classes, so the whole
                // partition is dropped below.
                splitsEqual = splitsEqual || sorted[g] == sorted[g + 1];
                p.bounds.push_back(sorted[g]);
            }
            p.sum += SquaredDeviations(sorted, from, g + 1);
            from = g + 1;
        }
        if (!splitsEqual)
            out.push_back(p);
    }
    return out;
}

TEST(NaturalBreaks, MatchEveryPartitionTriedOnSmallLists)
{
    // A fixed seed repeats the same lists on each run. The numbers are reduced with % rather than
    // a standard distribution, whose results may differ between libraries.
    std::mt19937 random(20240526);
    for (int round = 0; round < 3000; ++round) {
        const std::size_t n = 1 + random() % 10;
        const int classes = 1 + static_cast<int>(random() % 6);
        const bool quarters = random() % 2 == 0;
        Bounds values;
        for (std::size_t i = 0; i < n; ++i) {
            // Whole numbers from -4 to 8, or quarters from -1 to 2, both exact in binary. So few
            // choices make equal values and tied sums frequent.
            const double v = static_cast<double>(random() % 13) - 4;
            values.push_back(quarters ? v / 4 : v);
        }
        Bounds sorted = values;
        std::sort(sorted.begin(), sorted.end());

        const std::vector<Partition> all = EveryPartition(sorted, classes);
        const long double whole = SquaredDeviations(sorted, 0, n);
        // Sums that are equal on paper may differ in their last bits, so ties are judged relative
        // to the spread of the whole list.
        const long double tolerance = 1e-9L * whole;
        // `all` has at least one entry: the pattern without cuts passes both filters.
        long double least = all.front().sum;
        for (const Partition& p : all)
            least = std::min(least, p.sum);
        std::vector<Bounds> optimal;
        for (const Partition& p : all)
            if (p.sum <= least + tolerance)
                optimal.push_back(p.bounds);
        // Vectors compare element by element, so this is the tied partition with the smallest
        // first bound, then the smallest second, and so on.
        const Bounds expected = *std::min_element(optimal.begin(), optimal.end());

        const Bounds got = ClassBreaks(values, classes, ClassMethod::NaturalBreaks);
        ASSERT_EQ(got, expected) << "round " << round << ", " << classes << " classes";
        // Of tied partitions the smaller bounds are smaller one by one, not only the first.
        for (const Bounds& other : optimal) {
            // Another cut between distinct values lowers the sum, so the best partitions all have
            // as many groups as classes and distinct values allow.
            ASSERT_EQ(other.size(), got.size()) << "round " << round;
            for (std::size_t b = 0; b < got.size(); ++b)
                ASSERT_LE(got[b], other[b]) << "round " << round << ", bound " << b;
        }
    }
}

// The sum of squared deviations of the classes that `bounds` make of sorted values.
long double SumOfClasses(const Bounds& sorted, const Bounds& bounds)
{
    // A value equal to a bound belongs to the class below it, and the class after the last bound
    // takes the rest. An empty class is skipped, since SquaredDeviations would divide by zero.
    long double sum = 0;
    std::size_t from = 0;
    for (std::size_t b = 0; b <= bounds.size(); ++b) {
        std::size_t to = from;
        while (to < sorted.size() && (b == bounds.size() || sorted[to] <= bounds[b]))
            ++to;
        if (to > from)
            sum += SquaredDeviations(sorted, from, to);
        from = to;
    }
    return sum;
}

// On lists too long to try every partition: the least sum by the plain dynamic programme over
// every start of the last group, which the faster one must reach.
TEST(NaturalBreaks, ReachTheLeastSumOnLongerLists)
{
    std::mt19937 random(99);
    for (int round = 0; round < 60; ++round) {
        const std::size_t n = 20 + random() % 180;
        const int classes = 2 + static_cast<int>(random() % 6);
        Bounds sorted;
        // Odd rounds draw from 40 values and so repeat many of them; even rounds draw from 100000
        // and seldom do.
        for (std::size_t i = 0; i < n; ++i)
            sorted.push_back(static_cast<double>(random() % (round % 2 ? 40 : 100000)) / 10);
        std::sort(sorted.begin(), sorted.end());
        Bounds ends; // one past the last of each run of equal values
        for (std::size_t i = 1; i <= n; ++i)
            if (i == n || sorted[i] != sorted[i - 1])
                ends.push_back(static_cast<double>(i));
        const std::size_t m = ends.size();
        const std::size_t k = std::min<std::size_t>(classes, m);
        // Turns a number of runs into an index in `sorted`. Working in whole runs means no group
        // can split equal values.
        const auto end = [&](std::size_t run) { return run == 0 ? 0 : static_cast<std::size_t>(ends[run - 1]); };
        std::vector<long double> sums(n + 1, 0);
        std::vector<long double> squares(n + 1, 0);
        for (std::size_t i = 0; i < n; ++i) {
            sums[i + 1] = sums[i] + sorted[i];
            squares[i + 1] = squares[i] + static_cast<long double>(sorted[i]) * sorted[i];
        }
        // The squared deviations of runs from + 1 to `to`, from running totals without a loop: for
        // 1, 2, 3 it is 14 - 6 * 6 / 3 = 2. `from` must be below `to`.
        const auto group = [&](std::size_t from, std::size_t to) {
            const long double s = sums[end(to)] - sums[end(from)];
            return squares[end(to)] - squares[end(from)] - s * s / static_cast<long double>(end(to) - end(from));
        };
        std::vector<long double> least(m + 1);
        for (std::size_t i = 1; i <= m; ++i)
            least[i] = group(0, i);
        // After pass c, least[i] is the smallest sum for the first i runs in exactly c groups. j
        // counts the runs before the last group and starts at c - 1, as each earlier group needs a
        // run.
        for (std::size_t c = 2; c <= k; ++c) {
            std::vector<long double> next(m + 1, std::numeric_limits<long double>::infinity());
            for (std::size_t i = c; i <= m; ++i)
                for (std::size_t j = c - 1; j < i; ++j)
                    next[i] = std::min(next[i], least[j] + group(j, i));
            least = next;
        }

        const Bounds got = ClassBreaks(sorted, classes, ClassMethod::NaturalBreaks);
        ASSERT_EQ(got.size(), k - 1) << "round " << round;
        // Sums are compared, not bounds, since tied partitions may differ. The allowance covers
        // the rounding between the two ways of summing.
        EXPECT_LE(SumOfClasses(sorted, got), least[m] + 1e-9L * SquaredDeviations(sorted, 0, n))
            << "round " << round << ", " << n << " values, " << classes << " classes";
    }
}

// What holds for every method on every list: bounds strictly ascending, each one of the values
// (natural breaks, quantiles) or within the values' range (equal intervals), and no more classes
// than distinct values for the two methods that class values rather than the range.
TEST(ClassBreaks, BoundsAscendAndKeepTheirPlace)
{
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        Bounds values;
        const std::size_t n = random() % 300;
        for (std::size_t i = 0; i < n; ++i)
            values.push_back(static_cast<double>(random() % 1000) / 8 - 40);
        Bounds distinct = values;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        const int classes = static_cast<int>(random() % 9);
        for (const ClassMethod method :
             {ClassMethod::NaturalBreaks, ClassMethod::Quantiles, ClassMethod::EqualIntervals}) {
            const Bounds bounds = ClassBreaks(values, classes, method);
            // Looks for a neighbour that is not larger than the one before it; finding none means
            // strictly ascending.
            ASSERT_TRUE(std::adjacent_find(bounds.begin(), bounds.end(), std::greater_equal<>()) == bounds.end())
                << "round " << round;
            // A class count of 0 counts as one class, which has no bounds.
            ASSERT_LE(bounds.size(), static_cast<std::size_t>(std::max(classes, 1) - 1)) << "round " << round;
            if (method == ClassMethod::EqualIntervals) {
                for (const double b : bounds)
                    ASSERT_TRUE(b >= distinct.front() && b <= distinct.back()) << "round " << round;
                continue;
            }
            // The max with 1 lets an empty list pass with no bounds.
            ASSERT_LT(bounds.size(), std::max<std::size_t>(distinct.size(), 1)) << "round " << round;
            for (const double b : bounds)
                ASSERT_TRUE(std::binary_search(distinct.begin(), distinct.end(), b)) << "round " << round;
            if (!bounds.empty()) // the last class holds values too
                ASSERT_LT(bounds.back(), distinct.back()) << "round " << round;
        }
    }
}

TEST(ClassBreaks, ClassesAboveTheLimitCountAsTheLimit)
{
    // 5000 distinct values leave quantiles enough ranks to fill the largest number of classes
    // without merging bounds.
    const Bounds values = Range(1, 5000);
    EXPECT_EQ(ClassBreaks(values, std::numeric_limits<int>::max(), ClassMethod::EqualIntervals).size(),
              static_cast<std::size_t>(MaxClasses - 1));
    EXPECT_EQ(ClassBreaks(values, std::numeric_limits<int>::max(), ClassMethod::Quantiles).size(),
              static_cast<std::size_t>(MaxClasses - 1));
    // As many classes as distinct values: each value its own class.
    EXPECT_EQ(ClassBreaks(Range(1, 40), std::numeric_limits<int>::max(), ClassMethod::NaturalBreaks), Range(1, 39));
}

TEST(EqualIntervals, StepsStayFiniteAtTheEndsOfTheDoubles)
{
    const double max = std::numeric_limits<double>::max();
    // In the first and last list the width fits in a double but its multiples do not; in the
    // middle one the width itself overflows.
    for (const Bounds& values : {Bounds{0, 1e308}, Bounds{-max, max}, Bounds{-max, 0}}) {
        const Bounds bounds = ClassBreaks(values, 7, ClassMethod::EqualIntervals);
        ASSERT_EQ(bounds.size(), 6u) << values.front() << " " << values.back();
        for (std::size_t i = 0; i < bounds.size(); ++i) {
            EXPECT_TRUE(std::isfinite(bounds[i])) << i;
            EXPECT_GT(bounds[i], i == 0 ? values.front() : bounds[i - 1]) << i;
            EXPECT_LT(bounds[i], values.back()) << i;
        }
    }
}

TEST(ClassOf, CountsFromTheFirstClass)
{
    // Class 0 reaches up to 1 inclusive, class 1 up to 5 inclusive, and class 2 holds everything
    // above. NaN belongs to no class and gives -1.
    const Bounds bounds = {1, 5};
    const std::pair<double, int> cases[] = {{-Inf, 0}, {-3, 0}, {1, 0}, {1.0000001, 1}, {5, 1}, {5.5, 2}, {Inf, 2}};
    for (const auto& [value, cls] : cases)
        EXPECT_EQ(ClassOf(bounds, value), cls) << value;
    EXPECT_EQ(ClassOf(bounds, NaN), -1);
    EXPECT_EQ(ClassOf({}, 12), 0) << "one class holds everything";
}

} // namespace
