// The rules that fill the tables of the regional maps: joins by code that never guess, the
// borough's main postal code, the district an ORP unit lies in, and maps that fit the screen.
#include "cities.h"
#include "mapframe.h"
#include "overlay.h"
#include "population.h"

#include <gtest/gtest.h>
#include "testnames.h"

#include <stdexcept>

namespace atlas {
namespace {

Ring square(double lon0, double lat0, double lon1, double lat1) {
    return {{lon0, lat0}, {lon1, lat0}, {lon1, lat1}, {lon0, lat1}, {lon0, lat0}};
}

RegionDef region(const QString& name, const QString& code) {
    RegionDef r;
    r.name = name;
    r.code = code;
    return r;
}

TEST(PopulationJoin, FillsEveryRegionByItsCode) {
    std::vector<RegionDef> regions = {region("Alfa", "CZ01"), region("Beta", "CZ02")};
    joinByCode(regions, {{"CZ02", "200"}, {"CZ01", "100"}}, "Obyvatel", "zkouška.csv");
    EXPECT_EQ(regions[0].cells["Obyvatel"], "100");
    EXPECT_EQ(regions[1].cells["Obyvatel"], "200");
}

struct JoinCase {
    const char* what;
    std::vector<RegionDef> regions;
    std::map<QString, QString> rows;
    QStringList rowsWithoutRegion, regionsWithoutRow;
};

void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.what; }

class PopulationJoinGap : public ::testing::TestWithParam<JoinCase> {};

TEST_P(PopulationJoinGap, StopsTheGenerator) {
    const JoinCase& c = GetParam();
    const JoinGaps gaps = joinGaps(c.regions, c.rows);
    EXPECT_EQ(gaps.rowsWithoutRegion, c.rowsWithoutRegion);
    EXPECT_EQ(gaps.regionsWithoutRow, c.regionsWithoutRow);
    std::vector<RegionDef> regions = c.regions;
    EXPECT_THROW(joinByCode(regions, c.rows, "Obyvatel", "zkouška.csv"), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(
    EitherWay, PopulationJoinGap,
    ::testing::Values(
        JoinCase{"a row without a region", {region("Alfa", "CZ01")}, {{"CZ01", "1"}, {"CZ09", "9"}}, {"CZ09"}, {}},
        JoinCase{"a region without a row", {region("Alfa", "CZ01"), region("Beta", "CZ02")}, {{"CZ01", "1"}}, {}, {"Beta (CZ02)"}},
        JoinCase{"a region without a code", {region("Alfa", "")}, {}, {}, {"Alfa (no code)"}},
        // The same name under another code is still no match: names are never compared.
        JoinCase{"a matching name under another code", {region("Alfa", "CZ01")}, {{"Alfa", "1"}}, {"Alfa"}, {"Alfa (CZ01)"}}),
    [](const ::testing::TestParamInfo<JoinCase>& info) { return testName(info.param.what); });

TEST(PolishGdp, ZlotyPerHeadBecomeWholeDollarsAtThe2022Rate) {
    EXPECT_NEAR(kPlnPerUsd2022, 4.4502, 0.0001);
    EXPECT_EQ(usdFromPln("126381"), "28399");  // Mazowieckie
    EXPECT_EQ(usdFromPln("4450.2"), "1000");
    EXPECT_THROW(usdFromPln("n/a"), std::runtime_error);
    EXPECT_THROW(usdFromPln("0"), std::runtime_error);
}

struct PostalCodeCase {
    const char* what;
    QString borough;
    QStringList parts;
    QString expected;
};

void PrintTo(const PostalCodeCase& c, std::ostream* os) { *os << c.what; }

class MainPostalCode : public ::testing::TestWithParam<PostalCodeCase> {};

// Parts and codes as the postal list gives them for a few boroughs of Ostrava; 73932 is also
// used by a village outside the city, 71900 by a second part.
const std::map<QString, std::set<int>> kCodesOfPart = {
    {"Hrabová", {71900, 72000, 73932}}, {"Kunčice", {71900}},
    {"Radvanice", {71600}}, {"Bartovice", {71700, 73934}},
    {"Slezská Ostrava", {71000, 71300, 71500}}, {"Muglinov", {71000, 71200}}, {"Heřmanice", {71300}},
    {"Hrušov", {71100, 71300}}, {"Michálkovice", {71500}},
    {"Dubina", {70030}}, {"Zábřeh", {70030, 70900}}, {"Hrabůvka", {70030}}, {"Nová Ves", {70900}}};
const std::map<int, int> kRowsPerCode = {{71900, 2}, {72000, 1}, {73932, 2}, {71600, 1}, {71700, 1}, {73934, 3},
                                         {71000, 2}, {71300, 3}, {71500, 2}, {71100, 1}, {71200, 1},
                                         {70030, 3}, {70900, 2}};

TEST_P(MainPostalCode, FollowsTheNamesakePartThenTheSharedCode) {
    const PostalCodeCase& c = GetParam();
    EXPECT_EQ(mainPostalCode(c.borough, c.parts, kCodesOfPart, kRowsPerCode), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boroughs, MainPostalCode,
    ::testing::Values(
        PostalCodeCase{"the code only its own part uses", "Hrabová", {"Hrabová"}, "720 00"},
        PostalCodeCase{"the part that opens the name", "Radvanice a Bartovice", {"Bartovice", "Radvanice"}, "716 00"},
        PostalCodeCase{"the fewest rows then the lowest", "Slezská Ostrava",
                       {"Heřmanice", "Hrušov", "Muglinov", "Slezská Ostrava"}, "710 00"},
        PostalCodeCase{"without a namesake the code most parts share", "Ostrava-Jih",
                       {"Dubina", "Hrabůvka", "Zábřeh"}, "700 30"},
        PostalCodeCase{"no code at all", "Nikde", {"Nikde"}, ""}),
    [](const ::testing::TestParamInfo<PostalCodeCase>& info) { return testName(info.param.what); });

TEST(DistrictOfAUnit, IsTheOneHoldingMostOfIt) {
    const MultiPolygon west{Polygon{{square(0, 0, 1, 1)}}}, east{Polygon{{square(1, 0, 2, 1)}}};
    // Three quarters of the unit lie in the east.
    const Overlap mostlyEast = largestOverlap({Polygon{{square(0.75, 0.2, 1.75, 0.8)}}}, {west, east});
    EXPECT_EQ(mostlyEast.index, 1);
    EXPECT_NEAR(mostlyEast.share, 0.75, 0.05);
    // A unit with a hole: the samples in the hole are not the unit's.
    const MultiPolygon ring{Polygon{{square(0.1, 0.1, 0.9, 0.9), square(0.3, 0.3, 0.7, 0.7)}}};
    EXPECT_FALSE(contains(ring, {0.5, 0.5}));
    EXPECT_TRUE(contains(ring, {0.2, 0.5}));
    EXPECT_EQ(largestOverlap(ring, {east, west}).index, 1);
    EXPECT_EQ(largestOverlap({Polygon{{square(5, 5, 6, 6)}}}, {west, east}).index, -1);
}

TEST(MapSize, EveryFrameFitsAFullHdScreen) {
    const Projection projection(15, 52);
    // A tall box: the width gives way until the height fits.
    const Frame tall = frameWithin([&](int w) { return Frame(projection, -25, 45, 34, 81, w); }, 1200);
    EXPECT_LE(tall.height(), kMaxMapHeight);
    EXPECT_GE(tall.height(), kMaxMapHeight - 2) << "no more than rounding is given away";
    EXPECT_LT(tall.width(), 1200);
    // A wide one keeps within the width.
    const Frame wide = frameWithin([&](int w) { return Frame(projection, -60, 80, 50, 55, w); }, 2500);
    EXPECT_EQ(wide.width(), kMaxMapWidth);
    EXPECT_LE(wide.height(), kMaxMapHeight);
    // One that fits keeps its width.
    EXPECT_EQ(frameWithin([&](int w) { return Frame(projection, 10, 20, 50, 55, w); }, 900).width(), 900);
}

}  // namespace
}  // namespace atlas

namespace atlas {
namespace {

Row boroughRow(const QString& name, const QString& mention, const QString& joined) {
    return {{"Nazev", name}, {"Rok", mention}, {"Pripojeni", joined}, {"poznamka", "zkouška"}};
}

TEST(BoroughYears, FirstMentionsAndJoiningYearsLandOnTheirBoroughs) {
    std::vector<RegionDef> boroughs = {region("Poruba", ""), region(QString::fromUtf8("Třebovice"), "")};
    addBoroughYears({boroughRow(QString::fromUtf8("Třebovice"), "", "1957"), boroughRow("Poruba", "1377", "1957")},
                    boroughs, "zkouška.csv");
    EXPECT_EQ(boroughs[0].cells["Rok"], "1377");
    EXPECT_EQ(boroughs[0].cells["Pripojeni"], "1957");
    EXPECT_EQ(boroughs[1].cells["Rok"], "") << "an unknown first mention stays empty";
    EXPECT_EQ(boroughs[1].cells["Pripojeni"], "1957");
    EXPECT_EQ(boroughs[0].cells.count("poznamka"), 0u) << "only the years are taken";
}

struct BoroughYearsFault {
    const char* what;
    std::vector<Row> rows;
    const char* message;
};

void PrintTo(const BoroughYearsFault& c, std::ostream* os) { *os << c.what; }

class BoroughYearsFaults : public ::testing::TestWithParam<BoroughYearsFault> {};

TEST_P(BoroughYearsFaults, StopTheGenerator) {
    std::vector<RegionDef> boroughs = {region("Poruba", ""), region("Svinov", "")};
    try {
        addBoroughYears(GetParam().rows, boroughs, "zkouška.csv");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryFault, BoroughYearsFaults,
    ::testing::Values(
        BoroughYearsFault{"a borough without a row", {boroughRow("Poruba", "1377", "1957")}, "no row for the borough Svinov"},
        BoroughYearsFault{"a row that names no borough",
                          {boroughRow("Poruba", "1377", "1957"), boroughRow("Svinov", "1265", "1957"),
                           boroughRow("Brno", "1243", "1960")},
                          "the row Brno names no borough"},
        BoroughYearsFault{"a joining year missing",
                          {boroughRow("Poruba", "1377", ""), boroughRow("Svinov", "1265", "1957")}, "Pripojeni '' is not a year"},
        BoroughYearsFault{"a first mention that is no year",
                          {boroughRow("Poruba", "ok. 1377", "1957"), boroughRow("Svinov", "1265", "1957")},
                          "Rok 'ok. 1377' is not a year"},
        BoroughYearsFault{"joined before its first mention",
                          {boroughRow("Poruba", "1377", "1957"), boroughRow("Svinov", "1965", "1957")},
                          "joined before its first mention"},
        BoroughYearsFault{"a borough with two rows",
                          {boroughRow("Poruba", "1377", "1957"), boroughRow("Poruba", "1434", "1957"),
                           boroughRow("Svinov", "1265", "1957")},
                          "has two rows"}),
    [](const ::testing::TestParamInfo<BoroughYearsFault>& info) { return testName(info.param.what); });

}  // namespace
}  // namespace atlas
