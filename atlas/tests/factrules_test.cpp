// How the generator chooses a fact where its sources offer several: each case is a fault the
// shipped maps once had (Bulgaria's lev, Denmark's "muslimové", Namibia without English,
// Příbram's postal code in South Bohemia).
#include "facts.h"
#include "geo.h"
#include "postal.h"
#include "worldfacts.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include "testnames.h"

namespace atlas {
namespace {

QDate day(const char* iso) { return QDate::fromString(iso, Qt::ISODate); }

struct CurrencyCase {
    const char* what;
    std::vector<CurrencySpan> spans;
    const char* country;
    QStringList expected;
};

void PrintTo(const CurrencyCase& c, std::ostream* os) { *os << c.what; }

class CurrenciesInForce : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(CurrenciesInForce, OnTheReferenceDay) {
    const auto& c = GetParam();
    EXPECT_EQ(currenciesInForce(c.spans, c.country, referenceDay()), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cldr, CurrenciesInForce,
    ::testing::Values(
        CurrencyCase{"a currency replaced by the euro",
                     {{"EUR", day("2026-01-01"), {}}, {"BGN", day("1999-07-05"), day("2026-01-31")}}, "BG", {"EUR"}},
        CurrencyCase{"an abolished second currency",
                     {{"CUP", day("1859-01-01"), {}}, {"CUC", day("1994-01-01"), day("2021-06-01")}}, "CU", {"CUP"}},
        CurrencyCase{"the country's own currency before a neighbour's",
                     {{"ZAR", day("1961-02-14"), {}}, {"LSL", day("1980-01-22"), {}}}, "LS", {"LSL", "ZAR"}},
        CurrencyCase{"two foreign currencies keep their order",
                     {{"ILS", day("1985-09-04"), {}}, {"JOD", day("1996-02-12"), {}}}, "PS", {"ILS", "JOD"}},
        CurrencyCase{"a currency announced for later is not yet in force",
                     {{"XYZ", day("2030-01-01"), {}}, {"ABC", {}, {}}}, "AB", {"ABC"}},
        CurrencyCase{"no legal tender", {{"XXX", {}, {}, false}}, "AQ", {}}),
    [](const ::testing::TestParamInfo<CurrencyCase>& info) { return testName(info.param.what); });

TEST(Languages, OfficialOnesComeFirstThenTheMostSpoken) {
    // Namibia: English is the only official language and the least spoken of these.
    const std::vector<Language> namibia = {{"afrikánština", 75, false}, {"hererština", 9.1, false},
                                           {"angličtina", 7, true}, {"ndondština", 21, false}};
    EXPECT_EQ(mainLanguages(namibia), QStringList({"angličtina", "afrikánština", "ndondština"}));
}

TEST(Languages, WithoutACzechNameAreLeftOut) {
    EXPECT_EQ(mainLanguages({{"", 90, true}, {"francouzština", 30, true}}), QStringList({"francouzština"}));
}

std::map<QString, Row> faithWords() {
    std::map<QString, Row> words;
    for (const auto& [name, czech] : std::vector<std::pair<QString, QString>>{
             {"christianity", "křesťané"}, {"lutheranism", "protestanté"}, {"islam", "muslimové"}, {"other", "-"}})
        words[name] = {{"anglicky", name}, {"cesky", czech}};
    return words;
}

TEST(Faith, TheLargestNamedShareWins) {
    // Denmark: "lutheranism" once lacked a word and "islam" with 4 % won.
    EXPECT_EQ(prevailingFaith({{"lutheranism", 71.4}, {"islam", 4.3}, {"other", 24.3}}, faithWords()), QString("protestanté"));
}

TEST(Faith, ARemainderIsNoFaith) {
    EXPECT_EQ(prevailingFaith({{"other", 60}, {"Islam", 40}}, faithWords()), QString("muslimové"));
    EXPECT_FALSE(prevailingFaith({{"other", 100}}, faithWords()).has_value());
    EXPECT_FALSE(prevailingFaith({}, faithWords()).has_value());
}

TEST(Faith, ANameWithoutAWordStopsTheGenerator) {
    try {
        prevailingFaith({{"christianity", 10}, {"jediism", 1}}, faithWords());
        FAIL() << "an unknown faith was passed over";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("jediism"), std::string::npos) << e.what();
    }
}

TEST(Population, TheRecentFigureUnlessItIsInThousandsOrMissing) {
    EXPECT_EQ(chosenPopulation(2402113, 3107100), 2402113);  // Albania after its census
    EXPECT_EQ(chosenPopulation(320, 194000), 194000);         // Mayotte, given in thousands
    EXPECT_EQ(chosenPopulation(0, 7761), 7761);
    EXPECT_EQ(chosenPopulation(14222, 0), 14222);
    EXPECT_EQ(chosenPopulation(0, 0), 0);
}

TEST(Gdp, ACopiedFigureIsTold) {
    EXPECT_TRUE(copiedFigure(50800.0, {50799.72}));        // the Vatican: Italy's figure
    EXPECT_TRUE(copiedFigure(90669.9, {0, 90657.8}));      // Svalbard: Norway's
    EXPECT_FALSE(copiedFigure(62750.5, {62173.8}));        // Belgium beside Germany
    EXPECT_FALSE(copiedFigure(50800.0, {}));
    EXPECT_FALSE(copiedFigure(0, {0}));
}

TEST(CountryNames, MatchesTheOtherListsSpellings) {
    CountryNames names;
    names.addCommon(QString::fromUtf8("Türkiye"), "TUR");
    names.addOther("Republic of Turkey", "TUR");
    names.addOther("Turkey", "TUR");
    names.addCommon("United Kingdom", "GBR");
    names.addOther("Northern Ireland", "GBR");
    names.addOtherList("Fiji Islands", "FJI");
    bool common = true;
    EXPECT_EQ(names.codeOf("Turkey", &common), "TUR");
    EXPECT_FALSE(common);
    EXPECT_EQ(names.codeOf("turkiye", &common), "TUR");
    EXPECT_TRUE(common);
    EXPECT_EQ(names.codeOf("Fiji Islands"), "FJI");
    EXPECT_EQ(names.codeOf("Northern Ireland", &common), "GBR");
    EXPECT_FALSE(common);
    EXPECT_EQ(names.codeOf("Atlantis"), "");
}

TEST(PostalList, DropsACodeStrayingFarAndKeepsANeighboursPostOffice) {
    const std::map<QString, std::set<QString>> borders = {
        {"Pribram", {"Pisek", "Tabor"}}, {"Pisek", {"Pribram", "Budejovice"}},
        {"Tabor", {"Pribram", "Budejovice"}}, {"Budejovice", {"Pisek", "Tabor"}}};
    const std::vector<PostalRow> rows = {
        {26101, "Pribram", "p1"}, {26101, "Pribram", "p2"}, {26101, "Pribram", "p3"},
        {37351, "Budejovice", "dritenj"}, {26101, "Budejovice", "dritenj"},    // 0: far away
        {39165, "Tabor", "sudomerice"}, {26101, "Tabor", "sudomerice"},        // 1: a neighbour, but the code strays
        {39901, "Pisek", "m1"}, {39901, "Pisek", "m2"},
        {26401, "Pribram", "chvalov"}, {39901, "Pribram", "chvalov"},          // a neighbour's post office
        {26101, "Pisek", "lonely"}};                                            // no code of its own district
    EXPECT_EQ(strayRows(rows, borders), (std::set<std::size_t>{4, 6}));
}

TEST(Neighbours, ShareABorder) {
    const auto square = [](double x, double y) {
        return MultiPolygon{Polygon{{{{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}, {x, y}}}}};
    };
    const auto touching = neighbours({square(0, 0), square(1, 0), square(5, 5)});
    EXPECT_EQ(touching[0], (std::set<std::size_t>{1}));
    EXPECT_EQ(touching[1], (std::set<std::size_t>{0}));
    EXPECT_TRUE(touching[2].empty());
}

}  // namespace
}  // namespace atlas
