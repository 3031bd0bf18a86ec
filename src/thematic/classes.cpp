#include "thematic/classes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The distinct values of a sorted list and how often each occurs: equal values share a class, so
// natural breaks only ever part the list between two runs.
struct Runs {
    std::vector<double> value;
    std::vector<double> count;
};

Runs RunsOf(const std::vector<double>& sorted)
{
    Runs runs;
    for (const double v : sorted) {
        if (!runs.value.empty() && runs.value.back() == v) {
            ++runs.count.back();
        } else {
            runs.value.push_back(v);
            runs.count.push_back(1);
        }
    }
    return runs;
}

// Sums of squared deviations from the mean of consecutive runs, from prefix sums. The values are
// scaled into [-1, 1] and centred on their mean first: squares of large values would overflow,
// and prefix sums of values far from 0 would lose the small differences that decide a break.
class Deviations {
public:
    explicit Deviations(const Runs& runs)
    {
        const std::size_t m = runs.value.size();
        const double scale = std::max(std::fabs(runs.value.front()), std::fabs(runs.value.back()));
        double weight = 0;
        double sum = 0;
        for (std::size_t j = 0; j < m; ++j) {
            weight += runs.count[j];
            sum += runs.count[j] * (runs.value[j] / scale);
        }
        const double mean = sum / weight;
        m_count.assign(m + 1, 0);
        m_sum.assign(m + 1, 0);
        m_squares.assign(m + 1, 0);
        for (std::size_t j = 0; j < m; ++j) {
            const double d = runs.value[j] / scale - mean;
            m_count[j + 1] = m_count[j] + runs.count[j];
            m_sum[j + 1] = m_sum[j] + runs.count[j] * d;
            m_squares[j + 1] = m_squares[j] + runs.count[j] * d * d;
        }
    }

    // Of the runs from `from` up to, not including, `to`.
    double of(std::size_t from, std::size_t to) const
    {
        const double count = m_count[to] - m_count[from];
        const double sum = m_sum[to] - m_sum[from];
        const double squares = m_squares[to] - m_squares[from];
        // Rounding may take a group of nearly equal values below 0.
        return std::max(0.0, squares - sum * sum / count);
    }

private:
    std::vector<double> m_count;
    std::vector<double> m_sum;
    std::vector<double> m_squares;
};

// One stage of the dynamic programme: the best sums for the first i runs in c groups from the
// best sums in c - 1 groups. The run where the last group begins never moves left as i grows,
// so each middle i is solved over the range its neighbours leave and the halves recurse:
// O(m log m) per stage, depth log m.
class Stage {
public:
    Stage(const Deviations& deviations, const std::vector<double>& previous, std::vector<double>& best,
          std::vector<std::uint32_t>& start, double tolerance)
        : m_deviations(deviations), m_previous(previous), m_best(best), m_start(start), m_tolerance(tolerance)
    {
    }

    void solve(std::size_t lo, std::size_t hi, std::size_t optLo, std::size_t optHi)
    {
        if (lo > hi)
            return;
        const std::size_t mid = lo + (hi - lo) / 2;
        const std::size_t last = std::min(optHi, mid - 1);
        double bestSum = std::numeric_limits<double>::infinity();
        std::size_t bestStart = optLo;
        // Ascending, and a later start only where it is better beyond the tolerance: of tied
        // partitions the one with the smaller bound wins.
        for (std::size_t j = optLo; j <= last; ++j) {
            const double sum = m_previous[j] + m_deviations.of(j, mid);
            if (sum < bestSum - m_tolerance) {
                bestSum = sum;
                bestStart = j;
            }
        }
        m_best[mid] = bestSum;
        m_start[mid] = static_cast<std::uint32_t>(bestStart);
        if (mid > lo)
            solve(lo, mid - 1, optLo, bestStart);
        solve(mid + 1, hi, bestStart, optHi);
    }

private:
    const Deviations& m_deviations;
    const std::vector<double>& m_previous;
    std::vector<double>& m_best;
    std::vector<std::uint32_t>& m_start;
    const double m_tolerance;
};

std::vector<double> NaturalBreaks(const std::vector<double>& sorted, std::size_t classes)
{
    if (sorted.empty())
        return {};
    const Runs runs = RunsOf(sorted);
    const std::size_t m = runs.value.size();
    const std::size_t k = std::min(classes, m);
    if (k <= 1)
        return {};
    // A class for every distinct value leaves no deviation at all.
    if (k == m)
        return {runs.value.begin(), runs.value.end() - 1};

    const Deviations deviations(runs);
    const double tolerance = TieTolerance * deviations.of(0, m);

    // best[i]: the smallest sum for the first i runs in the groups of the stage so far.
    std::vector<double> best(m + 1, 0);
    for (std::size_t i = 1; i <= m; ++i)
        best[i] = deviations.of(0, i);
    std::vector<double> next(m + 1, 0);
    // starts[c][i]: the run where the last of c groups over the first i runs begins.
    std::vector<std::vector<std::uint32_t>> starts(k + 1);
    for (std::size_t c = 2; c <= k; ++c) {
        starts[c].assign(m + 1, 0);
        // The groups still to come need a run each.
        const std::size_t hi = m - (k - c);
        Stage(deviations, best, next, starts[c], tolerance).solve(c, hi, c - 1, hi - 1);
        std::swap(best, next);
    }

    std::vector<double> bounds(k - 1);
    std::size_t end = m;
    for (std::size_t c = k; c >= 2; --c) {
        const std::size_t begin = starts[c][end];
        bounds[c - 2] = runs.value[begin - 1];
        end = begin;
    }
    return bounds;
}

std::vector<double> Quantiles(const std::vector<double>& sorted, std::size_t classes)
{
    const std::size_t n = sorted.size();
    // With more classes than values every rank is met already: the result stays as it is.
    const std::size_t k = std::min(classes, n);
    std::vector<double> bounds;
    for (std::size_t i = 1; i < k; ++i) {
        const std::size_t rank = (i * n + k - 1) / k; // ceil(i * n / k), counted from 1
        const double bound = sorted[rank - 1];
        // A bound at the largest value would leave the last class empty: more classes than the
        // values can fill.
        if (bound >= sorted.back())
            break;
        if (bounds.empty() || bound > bounds.back())
            bounds.push_back(bound);
    }
    return bounds;
}

std::vector<double> EqualIntervals(const std::vector<double>& sorted, std::size_t classes)
{
    if (sorted.empty())
        return {};
    const double lo = sorted.front();
    const double hi = sorted.back();
    if (!(hi > lo))
        return {};
    const double range = hi - lo;
    const double k = static_cast<double>(classes);
    std::vector<double> bounds;
    for (std::size_t i = 1; i < classes; ++i) {
        const double share = static_cast<double>(i);
        // Near the ends of the doubles the range, or its multiple, overflows: a weighted mean of
        // the ends stays finite.
        const double scaled = range * share;
        const double step = std::isfinite(scaled) ? lo + scaled / k : lo * ((k - share) / k) + hi * (share / k);
        // Steps closer than the doubles can tell apart fall together.
        if (bounds.empty() || step > bounds.back())
            bounds.push_back(step);
    }
    return bounds;
}

} // namespace

std::vector<double> ClassBreaks(std::vector<double> values, int classes, ClassMethod method)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return !std::isfinite(v); }),
                 values.end());
    std::sort(values.begin(), values.end());
    const std::size_t k = static_cast<std::size_t>(std::clamp(classes, 1, MaxClasses));
    switch (method) {
    case ClassMethod::NaturalBreaks:
        return NaturalBreaks(values, k);
    case ClassMethod::Quantiles:
        return Quantiles(values, k);
    case ClassMethod::EqualIntervals:
        return EqualIntervals(values, k);
    }
    return {};
}

int ClassOf(const std::vector<double>& bounds, double value)
{
    if (std::isnan(value))
        return -1;
    return static_cast<int>(std::lower_bound(bounds.begin(), bounds.end(), value) - bounds.begin());
}
