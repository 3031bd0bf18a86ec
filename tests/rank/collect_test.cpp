#include "rank/collect.h"
#include "rankfixture.h"

#include <gtest/gtest.h>

namespace {

const int AllTags[] = {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 28, 29};

// A region that every measure lists.
Region Full(const char* name, const char* patri = "0")
{
    return Region{.name = name, .patri = patri, .rozloha = "10", .obyvatel = "100", .rok = "1000", .hdp = "5",
                  .telefon = "42", .net = ".x"};
}

using SourcesTest = RankingFixture;

TEST_F(SourcesTest, WorldMapsAreTheTablesNumberedAboveSix)
{
    for (const char* map : {"10 Asie", "07 beta", "06 Polsko", "AB mapa", "07 Alfa", "7x svet"})
        table(QString::fromUtf8(map), {Full(map)});
    folder.write("08 Evropa.txt", "");
    open("06 Polsko");

    const Measure* world = MeasureForTag(21);
    EXPECT_EQ(RankingSources(*world, form->MapBase, folder.path()),
              (QStringList{folder.file("07 Alfa"), folder.file("07 beta"), folder.file("10 Asie")}))
        << "ordered ignoring case";
    EXPECT_EQ(Names(collect(21)), (QStringList{"07 Alfa", "07 beta", "10 Asie"}));

    // The open map alone, even among world maps.
    open("07 beta");
    for (int tag = 11; tag <= 17; ++tag)
        EXPECT_EQ(Names(collect(tag)), QStringList{"07 beta"}) << tag;
}

TEST(WorldTableName, TwoDecimalDigitsOfSevenOrMore)
{
    const std::pair<const char*, bool> cases[] = {
        {"07 Evropa.csv", true}, {"12 Oceanie.csv", true}, {"99.csv", true}, {"070 x.csv", true},
        {"06 Polsko.csv", false}, {"00 Mapa.csv", false}, {"7 Svet.csv", false}, {"Xena.csv", false},
        {"xF Mapa.csv", false}, {"$9 a.csv", false}, {"+9 a.csv", false}, {" 9 a.csv", false},
        {"-9 a.csv", false}, {"0x1.csv", false}, {"9.csv", false}, {"\u0669\u0669 arabic.csv", false},
    };
    for (const auto& [name, world] : cases)
        EXPECT_EQ(IsWorldTableName(QString::fromUtf8(name)), world) << name;
}

TEST_F(SourcesTest, TablesNamedLikeHexadecimalNumbersAreNoWorldMaps)
{
    for (const char* map : {"Xena", "xF Mapa", "$9 a", "08 Afrika"})
        table(QString::fromUtf8(map), {Full(map)});
    open("08 Afrika");
    EXPECT_EQ(Names(collect(21)), QStringList{"08 Afrika"});
}

TEST_F(SourcesTest, MissingOrEmptyTablesContributeNothing)
{
    folder.write("08 Prazdna.csv", "");
    folder.write("09 Hlavicka.csv", "Cislo;Nazev\r\n");
    ASSERT_TRUE(folder.mkdir("11 Slozka.csv"));
    table("12 Plna", {Full("Plna")});
    EXPECT_EQ(Names(collect(21)), QStringList{"Plna"});
    open("13 Chybi");
    EXPECT_TRUE(collect(11).empty());
}

using ExclusionTest = RankingFixture;

TEST_F(ExclusionTest, PartsOnlyInPhoneAndDomain)
{
    table("07 Svet", {Full("Francie"), Full("Réunion", "1"), Full("Mayotte", "")});
    open("07 Svet");
    for (int tag : AllTags) {
        const QStringList names = Names(collect(tag));
        EXPECT_EQ(names.contains(QString::fromUtf8("Réunion")), tag == 28 || tag == 29) << tag;
        EXPECT_TRUE(names.contains("Francie")) << tag;
        EXPECT_TRUE(names.contains("Mayotte")) << "an empty Patri is top level; " << tag;
    }
}

TEST_F(ExclusionTest, CityQuartersWithoutInhabitantsLeaveThePopulationRankings)
{
    const std::vector<Region> regions = {
        Region{.name = "Park", .rozloha = "5", .obyvatel = "0", .rok = "1900", .hdp = "3"},
        Region{.name = "Mesto", .rozloha = "10", .obyvatel = "100", .rok = "1800", .hdp = "2"},
    };
    table("01 Ostrava", regions);
    table("03 Kraje", regions);
    // The guard reads the map's name: a program folder named "01" changes nothing.
    ASSERT_TRUE(folder.mkdir("01"));
    folder.write("01/03 Kraje.csv", RegionTable(regions));
    TForm1 inFolder01(folder.file("01/"));

    struct Case {
        int tag;
        bool parkOnCityMap;
        const char* parkValueElsewhere;
    } cases[] = {{11, true, "5"}, {12, false, "0"}, {13, false, "0"}, {14, true, "1900"},
                 {15, true, "3"}, {16, false, "0"}, {17, false, "0"}};
    for (const Case& c : cases) {
        open("01 Ostrava");
        const Entries city = collect(c.tag);
        EXPECT_EQ(Names(city).contains("Park"), c.parkOnCityMap) << c.tag;
        EXPECT_TRUE(Names(city).contains("Mesto")) << c.tag;

        open("03 Kraje");
        const Entries other = collect(c.tag);
        ASSERT_EQ(Names(other).indexOf("Park"), 0) << c.tag;
        EXPECT_EQ(other[0].second, c.parkValueElsewhere) << c.tag;

        FormRecords records(inFolder01);
        const Measure* m = MeasureForTag(c.tag);
        const RankingLists lists = CollectRanking(records, *m, {folder.file("01/03 Kraje")}, ',');
        ASSERT_EQ(lists.size(), 2u) << c.tag;
        EXPECT_EQ(lists.names[0], "Park") << c.tag;
    }
}

TEST_F(ExclusionTest, ZeroYearsAndPrefixesAreLeftOutEmptyDomainsAreNot)
{
    table("07 Svet", {
                         Region{.name = "Egypt", .rok = "-500", .hdp = "-2", .telefon = "20", .net = ".eg"},
                         Region{.name = "Nula", .rok = "0", .hdp = "0", .telefon = "0", .net = ""},
                         Region{.name = "Bez roku", .rok = "ROK", .telefon = "000", .net = "  "},
                     });
    open("07 Svet");
    EXPECT_EQ(collect(14), (Entries{{"Egypt", "-500"}}));
    EXPECT_EQ(collect(24), (Entries{{"Egypt", "-500"}}));
    EXPECT_EQ(collect(15), (Entries{{"Egypt", "-2"}})) << "negative numbers pass";
    EXPECT_EQ(collect(28), (Entries{{"Egypt", "+20"}}));
    EXPECT_EQ(collect(29), (Entries{{"Egypt", ".eg"}, {"Nula", ""}, {"Bez roku", "  "}}));
}

TEST_F(ExclusionTest, ValuesAreNumbersInTheGeneralFormat)
{
    table("07 Svet", {
                         Region{.name = "A", .rozloha = "0.44", .obyvatel = "1e16", .hdp = "3756"},
                         Region{.name = "B", .rozloha = "1e3", .obyvatel = "1000000", .hdp = "3756"},
                         Region{.name = "C", .rozloha = "0.3", .obyvatel = "100", .hdp = "1"},
                     });
    open("07 Svet");
    EXPECT_EQ(collect(11), (Entries{{"A", "0,44"}, {"B", "1000"}, {"C", "0,3"}}));
    EXPECT_EQ(collect(12), (Entries{{"A", "1E16"}, {"B", "1000000"}, {"C", "100"}}));
    EXPECT_EQ(collect(13)[2], (std::pair<QString, QString>{"C", "333,333333333333"}));
    EXPECT_EQ(collect(16)[1], (std::pair<QString, QString>{"B", "1000000000"}));
    EXPECT_EQ(collect(17)[1], (std::pair<QString, QString>{"B", "17500000000"}));
}

TEST_F(ExclusionTest, ValuesThatAreNoFiniteNumberAreLeftOut)
{
    table("07 Svet", {
                         Region{.name = "Bez rozlohy", .rozloha = "0", .obyvatel = "100", .hdp = "1"},
                         Region{.name = "Nic", .rozloha = "0", .obyvatel = "0", .hdp = "1"},
                         Region{.name = "Obr", .rozloha = "1", .obyvatel = "1e200", .hdp = "1e200"},
                         Region{.name = "Maly", .rozloha = "2", .obyvatel = "4", .hdp = "1"},
                     });
    open("07 Svet");
    EXPECT_EQ(Names(collect(13)), (QStringList{"Obr", "Maly"}));
    EXPECT_EQ(Names(collect(16)), (QStringList{"Bez rozlohy", "Nic", "Maly"}));
    EXPECT_EQ(Names(collect(17)), (QStringList{"Bez rozlohy", "Nic", "Maly"}));
}

TEST_F(ExclusionTest, LongNamesAreShortenedAndRepeatedNamesDropped)
{
    table("07 Svet", {
                         Region{.name = "Spojené arabské emiráty", .rozloha = "83600", .telefon = "971", .net = ".ae"},
                         Region{.name = "sae", .rozloha = "1", .telefon = "999", .net = ".xx"},
                         Region{.name = "Svatý Tomáš a Princův ostrov", .rozloha = "1001", .telefon = "239",
                                .net = ".st"},
                         Region{.name = "Česko", .rozloha = "78866", .telefon = "420", .net = ".cz"},
                         Region{.name = "ČESKO", .rozloha = "1", .telefon = "421", .net = ".c1"},
                         Region{.name = "Cesko", .rozloha = "2", .telefon = "422", .net = ".c2"},
                     });
    open("07 Svet");
    const QString saoTome = QString::fromUtf8("Svatý Tomáš");
    const QString cesko = QString::fromUtf8("Česko");
    EXPECT_EQ(Names(collect(11)),
              (QStringList{"SAE", "sae", saoTome, cesko, QString::fromUtf8("ČESKO"), "Cesko"}))
        << "no duplicate test for numbers";
    EXPECT_EQ(collect(28), (Entries{{"SAE", "+971"}, {saoTome, "+239"}, {cesko, "+420"}, {"Cesko", "+422"}}));
    EXPECT_EQ(collect(29), (Entries{{"SAE", ".ae"}, {saoTome, ".st"}, {cesko, ".cz"}, {"Cesko", ".c2"}}));
}

TEST_F(ExclusionTest, NormandyBringsItsEightDomains)
{
    table("07 Svet", {
                         Region{.name = "Francie", .telefon = "33", .net = ".fr"},
                         Region{.name = "Normandy", .patri = "1", .telefon = "44", .net = ".nn"},
                         Region{.name = "Jersey", .telefon = "4415", .net = ".j2"},
                         Region{.name = "guernsey", .telefon = "4416", .net = ".g2"},
                     });
    open("07 Svet");
    EXPECT_EQ(collect(29), (Entries{{"Francie", ".fr"},
                                    {"Jersey", ".je"},
                                    {"Guernsey", ".gg"},
                                    {"NDR", ".dd"},
                                    {QString::fromUtf8("Československo"), ".cs"},
                                    {"Ocussi (Timor)", ".tp"},
                                    {QString::fromUtf8("Řecko"), ".el"},
                                    {QString::fromUtf8("Evropská unie"), ".ey"},
                                    {"Rusko", ".rf"}}));
    EXPECT_EQ(Names(collect(28)), (QStringList{"Francie", "Normandy", "Jersey", "guernsey"}));
}

TEST_F(ExclusionTest, SlezskaOstravaHasAFixedArea)
{
    table("01 Ostrava", {
                            Region{.name = "Slezská Ostrava", .rozloha = "99", .obyvatel = "20700"},
                            Region{.name = "slezská ostrava", .rozloha = "10", .obyvatel = "20700"},
                            Region{.name = "Poruba", .rozloha = "13", .obyvatel = "65000"},
                        });
    open("01 Ostrava");
    EXPECT_EQ(collect(13), (Entries{{QString::fromUtf8("Slezská Ostrava"), "500"},
                                    {QString::fromUtf8("slezská ostrava"), "2070"},
                                    {"Poruba", "5000"}}));
}

TEST(RankingValuesTest, DerivedNumbers)
{
    struct Case {
        RankValue value;
        double first;
        double second;
        bool ostrava;
        std::optional<double> expected;
    } cases[] = {
        {RankValue::FirstColumn, -500, 0, false, -500},
        {RankValue::Density, 4, 10, false, 2.5},
        {RankValue::Density, 0, 10, true, 10 / 41.4},
        {RankValue::Density, 0, 10, false, std::nullopt},
        {RankValue::Density, 0, 0, false, std::nullopt},
        {RankValue::BudgetCzk, 1e200, 1e200, false, std::nullopt},
        {RankValue::BudgetUsd, -1e200, 1e200, false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DerivedNumber(c.value, c.first, c.second, c.ostrava), c.expected)
            << static_cast<int>(c.value) << " " << c.first << " " << c.second;
}

} // namespace
