// How a legend row writes its class's range: as the rankings write values, one value alone as
// itself, an empty class of equal intervals by its steps.
#include "thematic/legendrows.h"

#include <gtest/gtest.h>

namespace {

// The expected ranges stand one per class, from the lowest class up, whatever the order of the
// classed values.
struct RangeCase {
    const char* what;
    std::vector<double> classed;
    ClassMethod method;
    int classes;
    RankKind kind;
    std::vector<QString> ranges;
};
std::ostream& operator<<(std::ostream& os, const RangeCase& c) { return os << c.what; }

class ClassRanges : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ClassRanges, AreWrittenAsTheRankingsWriteValues)
{
    const RangeCase& c = GetParam();
    const std::vector<double> bounds = ClassBreaks(c.classed, c.classes, c.method);
    std::vector<QString> ranges;
    // The breaks lie between classes, so there is one class more than breaks and the loop includes
    // bounds.size().
    for (int i = 0; i <= static_cast<int>(bounds.size()); ++i)
        ranges.push_back(ClassRange(c.classed, bounds, i, c.kind, ','));
    EXPECT_EQ(ranges, c.ranges);
}

// Equal intervals over 0 to 10 are 10 / 3 wide, with breaks near 3.33 and 6.67. The values 0, 1
// and 2 share the first class, none falls in the second, which is written by its breaks, and 10
// stands alone in the third. Years take no thousands separator, and negative ones get the suffix
// instead of a minus sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassRanges,
    ::testing::Values(
        RangeCase{"grouped_numbers_and_two_decimals", {1234567.891, 0.5, 12}, ClassMethod::Quantiles, 3, RankKind::Numeric,
                  {"0,5", "12", "1 234 567,89"}},
        RangeCase{"an_empty_equal_interval", {0, 1, 2, 10}, ClassMethod::EqualIntervals, 3, RankKind::Numeric,
                  {"0 – 2", "nad 3,33 do 6,67", "10"}},
        RangeCase{"years_before_christ", {-3100, -500, 623, 1993}, ClassMethod::Quantiles, 2, RankKind::Year,
                  {"3100 př.n.l. – 500 př.n.l.", "623 – 1993"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(KartogramLegendRows, CountOnlyTheRegionsShownAndAddTheRowWithoutValue)
{
    const std::vector<double> classed{1, 2, 3, 1000, 1001, 1002};
    const std::vector<double> bounds = ClassBreaks(classed, 2, ClassMethod::NaturalBreaks);
    // The classes come from all six classed values, but only these regions are counted. The first
    // class thus reads "1 – 3" although 2 is its single region shown, and its area is that
    // region's 10. The false flag leaves the last text of the rows empty.
    const std::vector<ShownRegion> shown{{2.0, 10, 5}, {1002.0, 1, 1}, {std::nullopt, 7, 3}};
    const std::vector<KartogramRow> rows =
        KartogramLegendRows(classed, bounds, {0x111111, 0x222222}, shown, RankKind::Numeric, {true, false}, ',');
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (KartogramRow{0x111111, false, "1 – 3", 1, "10 km²", ""}));
    EXPECT_EQ(rows[1], (KartogramRow{0x222222, false, "1 000 – 1 002", 1, "1 km²", ""}));
    EXPECT_TRUE(rows[2].noValue);
    EXPECT_EQ(rows[2].range, QStringLiteral("bez údaje"));
    EXPECT_EQ(rows[2].regions, 1);
    // Without values or regions there is no row at all, not even the one for regions without a
    // value.
    EXPECT_TRUE(KartogramLegendRows({}, {}, {}, {}, RankKind::Numeric, {}, ',').empty());
}

} // namespace
