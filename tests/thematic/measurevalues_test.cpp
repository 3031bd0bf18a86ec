/*
 * Checks which value, if any, the kartogram takes for each region under a measure's tag, and which
 * measures a map's family offers. The value tests set up tables, open one map and then read a tag,
 * in that order, since the tag is read against the open map. An absent value is kept apart from
 * zero throughout: a region without one still has its place in the result. One test sets these
 * values against the ranking of the same map and tag, so a change to either reading shows up
 * there. The family test works from the map's code alone and needs no table.
 */
#include "thematic/measurevalues.h"

#include "platform/numbers.h"
#include "rank/rankfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Builds on the ranking's fixture so that a test can read a kartogram's values and collect the
// ranking's entries from the same open map.
class KartogramFixture : public RankingFixture {
protected:
    // The values of a measure for the open map's kartogram.
    std::vector<RegionValue> read(int tag)
    {
        return readSources<std::vector<RegionValue>>(tag, MeasureValues);
    }
};

// One table cell situation: a map whose single record is `region`, and the value expected for the
// tag. An empty optional means no value, which is not the same as 0.
struct CellRow {
    const char* what;
    const char* map;
    Region region;
    int tag;
    std::optional<double> value;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in failures
// instead of the bytes of the struct.
void PrintTo(const CellRow& row, std::ostream* out)
{
    *out << row.what;
}

// The fixture is already a test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class OneRegion : public KartogramFixture, public ::testing::WithParamInterface<CellRow> {};

TEST_P(OneRegion, ReadsItsValueOrNone)
{
    const CellRow& row = GetParam();
    table(row.map, {row.region});
    open(row.map);
    const std::vector<RegionValue> values = read(row.tag);
    ASSERT_EQ(values.size(), 1u) << "every top-level region has a place, a value or none";
    // Compares optionals: two empty ones are equal, and an empty one differs from 0.0. Present
    // values must match exactly, so the expected ones are written as the calculation itself where
    // it does not come out even.
    EXPECT_EQ(values[0].value, row.value);
}

// The number in front of the name decides the map's family. The two maps are needed because a
// population of 0 is a value on the world map but none in a city.
constexpr const char* World = "07 Svet";
constexpr const char* City = "01 Ostrava";
const std::optional<double> None;

// Zero is a value for area and population, but not for a year or GDP. A density needs an area
// other than 0: 10 / 4 gives 2.5, and the quarter of fixed area gives 414 / 41.4 = 10 with its
// area cell empty. The budget is 3756 × 2 / 3.756 = 2000 under tag 16, and 17.5 times that, 35
// 000, under tag 17. A GDP of 0 leaves the budget without a value, while a population of 0 makes
// it 0.
INSTANTIATE_TEST_SUITE_P(
    Cells, OneRegion,
    ::testing::Values(
        CellRow{"area", World, {.name = "A", .rozloha = "12.5"}, 11, 12.5},
        CellRow{"area_empty", World, {.name = "A", .rozloha = ""}, 11, None},
        CellRow{"area_blank", World, {.name = "A", .rozloha = "  "}, 11, None},
        CellRow{"area_zero", World, {.name = "A", .rozloha = "0"}, 11, 0.0},
        CellRow{"area_of_the_world_tag", World, {.name = "A", .rozloha = "3"}, 21, 3.0},
        CellRow{"area_empty_of_the_world_tag", World, {.name = "A", .rozloha = ""}, 21, None},
        CellRow{"population_empty", World, {.name = "A", .obyvatel = ""}, 12, None},
        CellRow{"population_zero", World, {.name = "A", .obyvatel = "0"}, 12, 0.0},
        // The ranking leaves a city's quarters without inhabitants out: parks, industry.
        CellRow{"population_zero_in_a_city", City, {.name = "A", .obyvatel = "0"}, 12, None},
        CellRow{"density", World, {.name = "A", .rozloha = "4", .obyvatel = "10"}, 13, 2.5},
        CellRow{"density_area_empty", World, {.name = "A", .rozloha = "", .obyvatel = "10"}, 13, None},
        CellRow{"density_area_zero", World, {.name = "A", .rozloha = "0", .obyvatel = "10"}, 13, None},
        CellRow{"density_population_empty", World, {.name = "A", .rozloha = "4", .obyvatel = ""}, 13, None},
        CellRow{"density_population_zero", World, {.name = "A", .rozloha = "4", .obyvatel = "0"}, 13, 0.0},
        CellRow{"density_population_zero_in_a_city", City, {.name = "A", .rozloha = "4", .obyvatel = "0"}, 13,
                None},
        // Its area is fixed: its own cell is not needed.
        CellRow{"density_of_the_quarter_of_fixed_area", City,
                {.name = "Slezská Ostrava", .rozloha = "", .obyvatel = "414"}, 13, 414 / 41.4},
        CellRow{"year_before_christ", World, {.name = "A", .rok = "-500"}, 14, -500.0},
        CellRow{"year_empty", World, {.name = "A", .rok = ""}, 14, None},
        CellRow{"year_zero_is_no_year", World, {.name = "A", .rok = "0"}, 14, None},
        CellRow{"gdp", World, {.name = "A", .hdp = "5"}, 15, 5.0},
        CellRow{"gdp_empty", World, {.name = "A", .hdp = ""}, 15, None},
        CellRow{"gdp_zero", World, {.name = "A", .hdp = "0"}, 15, None},
        CellRow{"budget_usd", World, {.name = "A", .obyvatel = "3756", .hdp = "2"}, 16, 3756.0 * 2 / 3.756},
        CellRow{"budget_czk", World, {.name = "A", .obyvatel = "3756", .hdp = "2"}, 17,
                3756.0 * 2 * 17.5 / 3.756},
        CellRow{"budget_gdp_empty", World, {.name = "A", .obyvatel = "3756", .hdp = ""}, 16, None},
        CellRow{"budget_gdp_zero", World, {.name = "A", .obyvatel = "3756", .hdp = "0"}, 17, None},
        CellRow{"budget_population_empty", World, {.name = "A", .obyvatel = "", .hdp = "2"}, 16, None},
        CellRow{"budget_population_zero", World, {.name = "A", .obyvatel = "0", .hdp = "2"}, 16, 0.0}),
    [](const auto& info) { return std::string(info.param.what); });

using MeasureValuesTest = KartogramFixture;

TEST_F(MeasureValuesTest, TopLevelRegionsInTableOrderWithTheirRecords)
{
    // Réunion belongs to record 1 and is left out, while Mayotte has an empty Patri and stays.
    // Belgie has no area but keeps its place.
    table("07 Svet", {{.name = "Francie", .rozloha = "5"},
                      {.name = "Réunion", .patri = "1", .rozloha = "2"},
                      {.name = "Belgie", .rozloha = ""},
                      {.name = "Mayotte", .patri = "", .rozloha = "1"}});
    open("07 Svet");
    const std::vector<RegionValue> values = read(11);
    ASSERT_EQ(values.size(), 3u) << "the parts take their region's class";
    // Records count from 1 over the whole table, parts included. Mayotte is therefore record 4
    // although it is third in the result, and an index into the values must not be used as a
    // record number.
    EXPECT_EQ(values[0].record, 1);
    EXPECT_EQ(values[0].name, "Francie");
    EXPECT_EQ(values[0].value, 5.0);
    EXPECT_EQ(values[1].record, 3);
    EXPECT_EQ(values[1].value, None);
    EXPECT_EQ(values[2].record, 4) << "an empty Patri is top level";
    EXPECT_EQ(values[2].name, "Mayotte");
    // PresentValues drops Belgie's missing value and keeps the table's order: 5 before 1, not
    // sorted.
    EXPECT_EQ(PresentValues(values), (std::vector<double>{5, 1}));
}

TEST_F(MeasureValuesTest, WorldTagsReadEveryWorldMapTogether)
{
    // Asie is set up first, yet its regions come after those of the open Evropa map, so the
    // sources do not follow the order of these lines. The Polsko map, with code 06, must add
    // nothing to a world tag.
    table("08 Asie", {{.name = "Laos", .rozloha = "7"}});
    table("07 Evropa", {{.name = "Malta", .rozloha = "3"}, {.name = "Vatikan", .rozloha = ""}});
    table("06 Polsko", {{.name = "Slezsko", .rozloha = "9"}});
    open("07 Evropa");
    const std::vector<RegionValue> values = read(21);
    ASSERT_EQ(values.size(), 3u);
    // The source tells which map a region came from: 0 for both regions of Evropa, 1 for Laos.
    EXPECT_EQ(values[0].source, 0);
    EXPECT_EQ(values[0].name, "Malta");
    EXPECT_EQ(values[1].source, 0);
    EXPECT_EQ(values[1].value, None);
    EXPECT_EQ(values[2].source, 1);
    EXPECT_EQ(values[2].name, "Laos");
    EXPECT_EQ(values[2].value, 7.0);
    // Malta and Vatikan, the latter without a value.
    EXPECT_EQ(read(11).size(), 2u) << "the open map alone";
}

TEST_F(MeasureValuesTest, TelephonePrefixesAndDomainsAreNoValues)
{
    table("07 Svet", {{.name = "Laos", .telefon = "856", .net = ".la"}});
    open("07 Svet");
    // The result itself is empty; it does not hold Laos with a missing value, as it would for a
    // measure whose cell is blank.
    EXPECT_TRUE(read(28).empty());
    EXPECT_TRUE(read(29).empty());
}

// Where every cell holds a figure, the kartogram shows what the ranking lists, and no value where
// the ranking leaves a region out.
TEST_F(MeasureValuesTest, FilledCellsReadAsTheRankingReadsThem)
{
    for (const char* map : {"07 Svet", "01 Mesto"}) {
        // The second row is zero throughout, to meet the rules on which zeros count. The third is
        // a part of the first. The last has the name of the quarter of fixed area but 9 in its
        // area cell, so that a density in the city taken from the wrong one of the two would
        // differ.
        table(map, {{.name = "Velky", .rozloha = "1234.5", .obyvatel = "98765", .rok = "-300", .hdp = "1.25"},
                    {.name = "Prazdny", .rozloha = "0", .obyvatel = "0", .rok = "0", .hdp = "0"},
                    {.name = "Cast", .patri = "1", .rozloha = "3", .obyvatel = "5", .rok = "5", .hdp = "5"},
                    {.name = "Slezská Ostrava", .rozloha = "9", .obyvatel = "1000", .rok = "1267", .hdp = "3"}});
        open(map);
        for (int tag = 11; tag <= 17; ++tag) {
            const Entries ranked = collect(tag);
            const std::vector<RegionValue> values = read(tag);
            // Four rows less the part.
            ASSERT_EQ(values.size(), 3u) << map << " " << tag;
            for (const RegionValue& region : values) {
                // The regions' names are in code page 1250 and the ranking's are QStrings, so they
                // are converted before comparing.
                const QString name = FromCp1250(region.name);
                const auto listed = std::find_if(ranked.begin(), ranked.end(),
                                                 [&](const auto& entry) { return entry.first == name; });
                // A region the ranking leaves out must have no value here, which covers the zeros
                // that count as missing.
                if (listed == ranked.end()) {
                    EXPECT_EQ(region.value, None) << map << " " << tag << " " << region.name;
                    continue;
                }
                // Must hold before the value is dereferenced below.
                ASSERT_TRUE(region.value.has_value()) << map << " " << tag << " " << region.name;
                // The ranking holds its figures as text, so the value is written with a decimal
                // comma and the two texts are compared.
                EXPECT_EQ(FromCp1250(FloatToStr(*region.value, ',')), listed->second)
                    << map << " " << tag << " " << region.name;
            }
        }
    }
}

// A map code, the digits that begin a map's name, with the tags expected in the order they are
// offered.
struct FamilyRow {
    const char* what;
    const char* mapCode;
    std::vector<int> tags;
};

void PrintTo(const FamilyRow& row, std::ostream* out)
{
    *out << row.what;
}

class OfferedMeasures : public ::testing::TestWithParam<FamilyRow> {};

TEST_P(OfferedMeasures, FollowTheFamilysRankings)
{
    const FamilyRow& row = GetParam();
    std::vector<int> tags;
    // The measures follow from the menus of the code, so a change to a family's ranking menus
    // changes what its kartogram offers.
    for (const Measure* measure : KartogramMeasures(MenusForMapCode(QString::fromUtf8(row.mapCode))))
        tags.push_back(measure->tag);
    EXPECT_EQ(tags, row.tags);
}

// Tags 28 and 29 are left out: they yield no values to classify.
const std::vector<int> WorldSeven = {21, 22, 23, 24, 25, 26, 27};

// `tags` is a copy, so appending leaves the caller's list as it was.
std::vector<int> With(std::vector<int> tags, const std::vector<int>& more)
{
    tags.insert(tags.end(), more.begin(), more.end());
    return tags;
}

// City quarters add tag 14 to the three that regions, districts and voivodeships have. Code 00
// gets those three and the world tags, and 07 gets the full run from 11 to 17 before them. Code 02
// and a code that is no number offer nothing.
INSTANTIATE_TEST_SUITE_P(
    Families, OfferedMeasures,
    ::testing::Values(FamilyRow{"city_quarters", "01", {11, 12, 13, 14}},
                      FamilyRow{"no_rankings", "02", {}},
                      FamilyRow{"regions", "03", {11, 12, 13}},
                      FamilyRow{"districts", "04", {11, 12, 13}},
                      FamilyRow{"voivodeships", "06", {11, 12, 13}},
                      FamilyRow{"states_below_seven", "00", With({11, 12, 13}, WorldSeven)},
                      FamilyRow{"world_map", "07", With({11, 12, 13, 14, 15, 16, 17}, WorldSeven)},
                      FamilyRow{"code_not_a_number", "Ma", {}}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
