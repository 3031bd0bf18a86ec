// The data check on the committed atlas, and on small broken atlases: each rule must catch the
// fault it is there for.
#include "cp1250.h"
#include "datacheck.h"
#include "factcheck.h"
#include "families.h"
#include "flagpicture.h"
#include "output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QBuffer>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include "testnames.h"
#include "testsources.h"
#include <iostream>

namespace atlas {
namespace {

TEST(CommittedAtlas, KeepsEveryRule) {
    CheckOptions options;
    options.sources = atlasSources();
    options.facts = QStringLiteral(ORBELIA_ATLAS_FACTS);
    const AtlasReport report = checkAtlas(QStringLiteral(ORBELIA_ATLAS_MAPS), options);
    for (const auto& map : report.maps) std::cout << map.summary().toStdString() << "\n";
    for (const auto& line : report.postal.lines) std::cout << "postal ranges: " << line.toStdString() << "\n";
    if (!options.sources.isEmpty())
        std::cout << "postal ranges: the districts' lists show " << report.postal.foreignLines
                  << " foreign municipalities under " << report.postal.foreignCodes << " codes\n";
    std::cout << (options.sources.isEmpty() ? std::string("population tables not compared: no sources here")
                                            : "population tables compared: " + options.sources.toStdString())
              << "\n";
    EXPECT_GE(report.maps.size(), 12u);
    EXPECT_TRUE(report.ok()) << report.problems.join("\n").toStdString();
}

TEST(CommittedAtlas, HasAMapOfEveryFamily) {
    const AtlasReport report = checkAtlas(QStringLiteral(ORBELIA_ATLAS_MAPS));
    QStringList codes;
    for (const auto& map : report.maps) codes << map.map.left(2);
    for (const char* code : {"01", "02", "03", "04", "05", "06", "07"}) EXPECT_TRUE(codes.contains(code)) << code;
}

// A world map of three areas (Alfa, a second piece of Alfa, Beta) and a district map with its
// postal-code list, small enough to read at a glance.
struct Fixture {
    QImage bitmap;
    std::string table;
    std::string districtTable;
    std::string psc = "11000 Praha\r\n25001 Brand\xFDs nad Labem\r\n";
    QStringList flags = {"Alfa", "Beta"};
    QStringList flagPictures = {"Alfa", "Beta"};  // the larger pictures beside the icons
    QSize flagPictureSize{128, 96};
    QByteArray rawFlagPicture;  // written as Beta's picture instead when not empty
    QString secondWorldMap;  // a second world map with the same table, when set
    std::vector<std::pair<QString, std::string>> furtherMaps;  // name and table, on the world bitmap
    QByteArray rawBitmap;    // written instead of the bitmap when not empty
    QString districtMap = QString::fromUtf8("04 Česko zkouška");
    // The district population table, written into a sources folder when not empty.
    std::string population = "lau1_code,name,population_mean\nCZ01,Alfa,1000\nCZ02,Beta,2000\n";
    // Further tables of the sources folder (path and text), and the fact table staty.csv,
    // written into a facts folder and compared when not empty.
    std::vector<std::pair<QString, std::string>> sourceTables;
    std::string staty;

    Fixture() {
        bitmap = QImage(14, 7, QImage::Format_Indexed8);
        bitmap.setColorTable({0xFFFFFFFF, 0xFFC0C0C0});
        bitmap.fill(0);
        fillRect(1, 1, 3, 5, 1);    // Alfa
        fillRect(5, 1, 2, 5, 1);    // Alfa, second piece
        fillRect(8, 1, 5, 5, 1);    // Beta
        table = "Cislo;Nazev;Patri;X;Y;Rozloha;SPZ;SPZ1;HDP;Separ;Jazyk;Verici;Mena\r\n"
                "1;Alfa;0;2;3;10;;;1200;;alfsky;krestane;tolar\r\n"
                "2;Alfa;1;5;3\r\n"
                "3;Beta;0;10;3;20;;;3400;;betsky;muslimove;dinar\r\n";
        districtTable = "Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel;Kraj;PSC;PSC1a;PSC1b\r\n"
                        "1;Alfa;0;2;3;10;1000;Prvn\xED;;11000;11000\r\n"
                        "2;Alfa;1;5;3\r\n"
                        "3;Beta;0;10;3;20;2000;Druh\xFD;;25001;25001\r\n";
    }
    void fillRect(int x0, int y0, int w, int h, int index) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) bitmap.setPixel(x, y, static_cast<uint>(index));
    }
    void write(const QString& folder) const {
        const QDir dir(folder);
        const auto writeMap = [&](const QString& name, const std::string& text) {
            if (rawBitmap.isEmpty()) writeBitmap(bitmap, dir.filePath(name + ".bmp"));
            else writeTextFile(dir.filePath(name + ".bmp"), rawBitmap.toStdString());
            writeTextFile(dir.filePath(name + ".csv"), text);
        };
        writeMap("07 Zkouška", table);
        writeMap(districtMap, districtTable);
        if (!secondWorldMap.isEmpty()) writeMap(secondWorldMap, table);
        for (const auto& [name, text] : furtherMaps) writeMap(name, text);
        writeTextFile(dir.filePath("Cr.psc"), psc);
        dir.mkpath(QString::fromUtf8("vlajky/07 Zkouška"));
        QImage flag(8, 6, QImage::Format_ARGB32);
        flag.fill(Qt::red);
        for (const auto& name : flags) writeIcon(flag, dir.filePath(QString::fromUtf8("vlajky/07 Zkouška/") + name + ".ico"));
        for (const auto& name : flagPictures) {
            const QString path = dir.filePath(QString::fromUtf8("vlajky/07 Zkouška/") + name + ".png");
            if (name == "Beta" && !rawFlagPicture.isEmpty()) writeTextFile(path, rawFlagPicture.toStdString());
            else writeFlagPicture(flag.scaled(flagPictureSize), path);
        }
    }
};

AtlasReport checkFixture(const Fixture& fixture) {
    QTemporaryDir dir, sources;
    EXPECT_TRUE(dir.isValid() && sources.isValid());
    fixture.write(dir.path());
    CheckOptions options;
    if (!fixture.population.empty()) {
        QDir(sources.path()).mkpath("cz");
        writeTextFile(sources.filePath("cz/okresy-population.csv"), fixture.population);
        options.sources = sources.path();
    }
    for (const auto& [path, text] : fixture.sourceTables) {
        QDir(sources.path()).mkpath(QFileInfo(path).path());
        writeTextFile(sources.filePath(path), text);
    }
    if (!fixture.staty.empty()) {
        writeTextFile(dir.filePath("staty.csv"), fixture.staty);
        options.facts = dir.path();
    }
    return checkAtlas(dir.path(), options);
}

TEST(DataCheck, AcceptsTheSoundFixture) {
    const AtlasReport report = checkFixture(Fixture());
    EXPECT_TRUE(report.ok()) << report.problems.join("\n").toStdString();
    ASSERT_EQ(report.maps.size(), 2u);
    EXPECT_EQ(report.maps[1].records, 3);
    EXPECT_EQ(report.maps[1].areas, 3);
    EXPECT_EQ(report.maps[1].flags, 2);
}

struct BrokenCase {
    const char* rule;
    std::function<void(Fixture&)> breakIt;
    const char* expected;  // a piece of the problem the check must report
};

void replace(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.rule; }

TEST(DataCheck, AsksNoFaithLanguageOrCurrencyOfATerritory) {
    Fixture fixture;
    replace(fixture.table, ";;betsky;muslimove;dinar", ";uzemi Alfy;;;");
    const AtlasReport report = checkFixture(fixture);
    EXPECT_TRUE(report.ok()) << report.problems.join("\n").toStdString();
}

class DataCheckRule : public ::testing::TestWithParam<BrokenCase> {};

// The fixture broken as the case says fails the check with the case's problem.
void expectFault(Fixture fixture, const BrokenCase& c) {
    c.breakIt(fixture);
    const AtlasReport report = checkFixture(fixture);
    ASSERT_FALSE(report.ok()) << c.rule;
    EXPECT_TRUE(report.problems.join("\n").contains(c.expected)) << c.rule << ": " << report.problems.join("\n").toStdString();
}

TEST_P(DataCheckRule, FailsOnItsFault) { expectFault(Fixture(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    EveryRule, DataCheckRule,
    ::testing::Values(
        BrokenCase{"bitmap that does not read", [](Fixture& f) { f.rawBitmap = "BM not a bitmap"; }, "does not read"},
        BrokenCase{"bitmap of four bits per pixel",
                   [](Fixture& f) { f.rawBitmap = [&] {
                        QByteArray data; QBuffer buffer(&data); buffer.open(QIODevice::WriteOnly);
                        f.bitmap.save(&buffer, "BMP");  // Qt picks four bits for two colours
                        return data; }(); },
                   "8-bit or 24-bit"},
        BrokenCase{"palette colour on the bitmap",
                   [](Fixture& f) { f.bitmap.setColorTable({0xFFFFFFFF, 0xFFC0C0C0, 0xFF008000}); f.bitmap.setPixel(0, 0, 2); },
                   "palette or marker colour"},
        BrokenCase{"marker colour on the bitmap",
                   [](Fixture& f) { f.bitmap.setColorTable({0xFFFFFFFF, 0xFFC0C0C0, 0xFF808080}); f.bitmap.setPixel(13, 6, 2); },
                   "palette or marker colour"},
        BrokenCase{"seed point on white", [](Fixture& f) { replace(f.table, "3;Beta;0;10;3", "3;Beta;0;7;3"); }, "is not on silver"},
        BrokenCase{"two names in one area", [](Fixture& f) { replace(f.table, "3;Beta;0;10;3", "3;Beta;0;1;1"); }, "share one area"},
        BrokenCase{"silver area without a record",
                   [](Fixture& f) { replace(f.table, "2;Alfa;1;5;3\r\n", "2;Alfa;1;-1;-1\r\n"); }, "have no record"},
        BrokenCase{"part before its parent",
                   [](Fixture& f) { replace(f.table, "1;Alfa;0;2;3", "1;Alfa;2;2;3"); }, "does not precede"},
        BrokenCase{"another region between a parent and its part",
                   [](Fixture& f) {
                       f.table = "Cislo;Nazev;Patri;X;Y\r\n1;Alfa;0;2;3\r\n2;Beta;0;10;3\r\n3;Alfa;1;5;3\r\n";
                   },
                   "stands between"},
        BrokenCase{"record numbers out of order",
                   [](Fixture& f) { replace(f.table, "3;Beta", "4;Beta"); }, "record number"},
        BrokenCase{"a column whose name begins a later column's name stands after it",
                   [](Fixture& f) { replace(f.table, "SPZ;SPZ1", "SPZ1;SPZ"); }, "lands on the cell"},
        BrokenCase{"the first header cell begins with a column name",
                   [](Fixture& f) { replace(f.table, "Cislo;", "Xcislo;"); }, "first header cell"},
        BrokenCase{"district ranges without their own PSC column before them",
                   [](Fixture& f) { replace(f.districtTable, "PSC;PSC1a", "PSC1a;PSC"); }, "lands on the cell"},
        BrokenCase{"postal line without a code", [](Fixture& f) { f.psc += "1100 Praha\r\n"; }, "Cr.psc line"},
        BrokenCase{"postal line without a name", [](Fixture& f) { f.psc += "11000\r\n"; }, "Cr.psc line"},
        BrokenCase{"states without flags", [](Fixture& f) { f.flags = {"Alfa"}; }, "flags for 1 of 2"},
        BrokenCase{"flag icon without its larger picture", [](Fixture& f) { f.flagPictures = {"Alfa"}; },
                   "Beta.png is missing beside its icon"},
        BrokenCase{"flag picture that is not a PNG", [](Fixture& f) { f.rawFlagPicture = "BM a bitmap named .png"; },
                   "Beta.png does not read as a PNG"},
        BrokenCase{"flag picture no larger than the icon", [](Fixture& f) { f.flagPictureSize = {32, 24}; },
                   "Alfa.png is 32 x 24 pixels, not the smallest"},
        BrokenCase{"flag picture short of the minimum on one side", [](Fixture& f) { f.flagPictureSize = {128, 79}; },
                   "Alfa.png is 128 x 79 pixels, not the smallest"},
        BrokenCase{"flag picture larger than it needs to be", [](Fixture& f) { f.flagPictureSize = {256, 192}; },
                   "Alfa.png is 256 x 192 pixels, not the smallest"},
        BrokenCase{"a state on two world maps",
                   [](Fixture& f) { f.secondWorldMap = QString::fromUtf8("08 Zkouška"); f.flags = {"Alfa", "Beta"}; },
                   "world maps"},
        BrokenCase{"a further area of a district that lost its parent",
                   [](Fixture& f) { replace(f.table, "3;Beta;0;10;3", "3;Beta;0;-1;-1"); }, "cannot be clicked"},
        BrokenCase{"a map wider than a Full HD screen shows",
                   [](Fixture& f) { f.bitmap = f.bitmap.copy(0, 0, 1881, 7); }, "more than 1880 x 940"},
        BrokenCase{"a map taller than a Full HD screen shows",
                   [](Fixture& f) { f.bitmap = f.bitmap.copy(0, 0, 14, 941); }, "more than 1880 x 940"},
        BrokenCase{"a family code without its word",
                   [](Fixture& f) { f.districtMap = QString::fromUtf8("04 Okresy zkouška"); }, "lacks the word"},
        BrokenCase{"a family word in a map of another code",
                   [](Fixture& f) { f.districtMap = QString::fromUtf8("04 Česko Ostrava"); }, "belongs to maps coded 01"},
        BrokenCase{"the word 01 in a map of another code",
                   [](Fixture& f) { f.secondWorldMap = QString::fromUtf8("08 Zkouška 2001"); }, "belongs to maps coded 01"},
        BrokenCase{"a region whose population row is missing",
                   [](Fixture& f) { replace(f.districtTable, "3;Beta;0;10;3;20;2000;", "3;Beta;0;10;3;20;;"); },
                   "column Obyvatel is empty for 1 of 2 regions: Beta"},
        BrokenCase{"a population row that found no region",
                   [](Fixture& f) { f.population += "CZ03,Gama,500\n"; }, "a row found no region"},
        BrokenCase{"text that is not Windows-1250",
                   [](Fixture& f) { replace(f.table, "3;Beta", "3;Be\x81ta"); }, "not Windows-1250"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return testName(info.param.rule); });

// The fixture with what the sources and the fact table hold for it: years, languages and a
// counted population decided for the world map's two states, the postal list behind the
// district map, and a voivodeship map with GUS's population and density.
Fixture withDecidedFacts() {
    Fixture f;
    f.table = "Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel;Rok;HDP;Separ;Jazyk;Verici;Mena\r\n"
              "1;Alfa;0;2;3;10;1050;1918;1200;;alfsky;krestane;tolar\r\n"
              "2;Alfa;1;5;3\r\n"
              "3;Beta;0;10;3;20;500;-50;3400;;betsky, gamsky;muslimove;dinar\r\n";
    f.staty = "cca3;Nazev;Mapa;Rok;Jazyk;Obyvatel;Poznamka\n"
              "ALF;Alfa;;1918;alfsky;;Rok: independence | Obyvatel: census 2020 counted 1 000; the source's lies within 10 %\n"
              "BET;Beta;;-50;betsky, gamsky;;Rok: the traditional founding\n"
              "GAM;;-;-;gamsky;;Mapa: on no map\n";
    f.sourceTables = {
        {"cz/psc-list.csv", "kodcobce,nazcobce,psc,kodobce,nazobce,kodokresu,nazokresu\n"
                            "1,Praha,11000,1,Praha,1,Alfa\n"
                            "2,Brandys,25001,2,Brand\xC3\xBDs nad Labem,2,Beta\n"},
        {"pl/wojewodztwa-population.csv", "teryt,name_cs_atlas,population_thousands,population_approx,density_per_km2\n"
                                          "02,Alfa,1.0,1000,10\n04,Beta,4.0,4000,200\n"},
        {"cz/ostrava-obvody-population.csv", "kod_obvodu,name,population\n1,Alfa,282000\n2,Beta,450\n"},
    };
    f.furtherMaps = {{QString::fromUtf8("06 Polsko zkouška"), "Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel;Sidlo;RZ\r\n"
                                                              "1;Alfa;0;2;3;100;1000;A;A\r\n2;Alfa;1;5;3\r\n"
                                                              "3;Beta;0;10;3;20;4000;B;B\r\n"},
                     {QString::fromUtf8("01 Ostrava zkouška"), "Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel;Obvod;Pripojeni;PSC\r\n"
                                                               "1;Alfa;0;2;3;10;282000;Alfa;1924;702 00\r\n2;Alfa;1;5;3\r\n"
                                                               "3;Beta;0;10;3;20;450;Beta;1941;725 28\r\n"}};
    return f;
}

TEST(DataCheck, AcceptsTheFixtureWithItsDecidedFactsAndSources) {
    const AtlasReport report = checkFixture(withDecidedFacts());
    EXPECT_TRUE(report.ok()) << report.problems.join("\n").toStdString();
    EXPECT_EQ(report.postal.foreignLines, 0);
}

class DecidedFactRule : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(DecidedFactRule, FailsOnItsFault) { expectFault(withDecidedFacts(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    EveryRule, DecidedFactRule,
    ::testing::Values(
        BrokenCase{"a year that differs from the decided table",
                   [](Fixture& f) { replace(f.table, ";1918;", ";1919;"); }, "Alfa has the year '1919', the fact table decides '1918'"},
        BrokenCase{"a year where the table decides none",
                   [](Fixture& f) { replace(f.staty, "BET;Beta;;-50;", "BET;Beta;;-;"); }, "Beta has the year '-50', the fact table decides ''"},
        BrokenCase{"a language list with a non-official language",
                   [](Fixture& f) { replace(f.table, ";alfsky;", ";alfsky, betsky;"); },
                   "Alfa lists the languages 'alfsky, betsky', the fact table decides 'alfsky'"},
        BrokenCase{"the languages in another order than the most used first",
                   [](Fixture& f) { replace(f.table, ";betsky, gamsky;", ";gamsky, betsky;"); }, "Beta lists the languages"},
        BrokenCase{"a population more than a tenth from the census its note gives",
                   [](Fixture& f) { replace(f.table, ";1050;", ";1101;"); },
                   "Alfa has 1101 inhabitants, more than a tenth from the 1000 of 2020 its note gives"},
        BrokenCase{"a population too low for its census",
                   [](Fixture& f) { replace(f.table, ";1050;", ";899;"); }, "more than a tenth from the 1000"},
        BrokenCase{"a state of the table on no world map",
                   [](Fixture& f) { f.staty += "DEL;Delta;;1990;deltsky;;\n"; }, "Delta (DEL) is on no world map"},
        BrokenCase{"a voivodeship's area more than 1 % from GUS's",
                   [](Fixture& f) { replace(f.furtherMaps[0].second, "1;Alfa;0;2;3;100;", "1;Alfa;0;2;3;107;"); },
                   "Alfa has Rozloha 107 km², more than 1 % from GUS's 95 to 105 km²"},
        BrokenCase{"a voivodeship GUS has that the map lacks",
                   [](Fixture& f) { f.sourceTables[1].second += "06,Gama,1.0,1000,10\n"; }, "GUS's row 'Gama' found no voivodeship"},
        BrokenCase{"a population table that does not add up to its publisher's total",
                   [](Fixture& f) {
                       replace(f.sourceTables[2].second, "Beta,450", "Beta,451");
                       replace(f.furtherMaps[1].second, ";450;", ";451;");
                   },
                   "add up to 282451 inhabitants, its publisher's total is 282450"},
        BrokenCase{"a borough without its population",
                   [](Fixture& f) { replace(f.furtherMaps[1].second, ";450;", ";;"); }, "column Obyvatel is empty for 1 of 2 regions: Beta"},
        BrokenCase{"a district whose ranges admit avoidable foreign codes",
                   [](Fixture& f) { replace(f.districtTable, ";11000;11000\r\n", ";11000;25001\r\n"); },
                   "the ranges of Alfa take in 1 foreign codes (1 municipalities), 0 (0) would do"},
        BrokenCase{"a district whose ranges leave out its own code",
                   [](Fixture& f) { replace(f.districtTable, ";25001;25001\r\n", ";25002;25009\r\n"); },
                   "the ranges of Beta leave out its code 25001"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return testName(info.param.rule); });

// A family fills only what its card shows in a row of its own and what its rankings and totals
// read: the same table is sound for one family and a fault for another.
struct ContractCase {
    const char* what;
    const char* map;
    std::string table;
    const char* problem;  // nullptr: the table is sound
};

void PrintTo(const ContractCase& c, std::ostream* os) { *os << c.what; }

class FamilyContractRule : public ::testing::TestWithParam<ContractCase> {};

TEST_P(FamilyContractRule, HoldsEveryTableToItsFamily) {
    const ContractCase& c = GetParam();
    Fixture fixture;
    fixture.population.clear();
    fixture.furtherMaps = {{QString::fromUtf8(c.map), c.table}};
    const AtlasReport report = checkFixture(fixture);
    if (!c.problem) {
        EXPECT_TRUE(report.ok()) << report.problems.join("\n").toStdString();
        return;
    }
    ASSERT_EQ(report.problems.size(), 1) << report.problems.join("\n").toStdString();
    EXPECT_TRUE(report.problems.front().contains(QString::fromUtf8(c.problem))) << report.problems.front().toStdString();
}

const std::string kRegionHeader = "Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel;";
std::string regionTable(const std::string& column, const std::string& alfa, const std::string& beta) {
    return kRegionHeader + column + "\r\n1;Alfa;0;2;3;10;1000;" + alfa + "\r\n2;Alfa;1;5;3\r\n3;Beta;0;10;3;20;2000;" +
           beta + "\r\n";
}

INSTANTIATE_TEST_SUITE_P(
    EveryFamily, FamilyContractRule,
    ::testing::Values(
        ContractCase{"a kraj map with its plate letters", "03 Česko zkouška", regionTable("RZ", "A", "B"), nullptr},
        ContractCase{"a kraj map with founding years, where its area row lies", "03 Česko zkouška",
                     regionTable("Rok", "2000", ""), "03 Česko zkouška: column Rok is filled in 1 records"},
        ContractCase{"a kraj map with a status line it hides", "03 Česko zkouška", regionTable("Separ", "kraj", "kraj"),
                     "column Separ is filled in 2 records"},
        ContractCase{"a voivodeship map with its seats and plate letters", "06 Polsko zkouška",
                     regionTable("Sidlo;RZ", "A;D", "B;C"), nullptr},
        ContractCase{"a kraj map with a year column left empty", "03 Česko zkouška", regionTable("Rok", "", ""), nullptr},
        ContractCase{"a voivodeship map with GDP under its plate oval", "06 Polsko zkouška",
                     regionTable("Sidlo;RZ;HDP", "A;D;1000", "B;C;2000"), "column HDP is filled in 2 records"},
        ContractCase{"a voivodeship map with years under its seat", "06 Polsko zkouška",
                     regionTable("Sidlo;RZ;Rok", "A;D;1999", "B;C;1999"), "column Rok is filled in 2 records"},
        ContractCase{"a city map with first mentions and joining years", "01 Ostrava zkouška",
                     regionTable("Rok;Pripojeni;Obvod;PSC", "1267;1924;A;702 00", "1229;1941;B;710 00"), nullptr},
        ContractCase{"a district map with plate codes below its card", "04 Česko zkouška 2",
                     regionTable("Kraj;MPZ", "A;AB", "B;BC"), "column MPZ is filled in 2 records"},
        ContractCase{"a Slovak map with a language under its plate ovals", "05 Slovensko zkouška",
                     regionTable("Kraj;SPZ;Jazyk", "A;BA;slovensky", "B;KE;"), "column Jazyk is filled in 1 records"}),
    [](const ::testing::TestParamInfo<ContractCase>& info) { return testName(info.param.what); });

TEST(DataCheck, TellsTheShareOfFilledCellsOfEveryCardColumn) {
    Fixture fixture;
    replace(fixture.districtTable, "3;Beta;0;10;3;20;2000;", "3;Beta;0;10;3;20;;");
    fixture.population.clear();
    const AtlasReport report = checkFixture(fixture);
    ASSERT_EQ(report.maps.size(), 2u);
    const MapReport& district = report.maps[0];
    EXPECT_EQ(district.regions, 2);
    const std::vector<std::pair<std::string, int>> expected = {{"Nazev", 100}, {"Kraj", 100}, {"Rozloha", 100}, {"Obyvatel", 50}};
    EXPECT_EQ(district.cardShares, expected);
    EXPECT_TRUE(district.summary().contains("Obyvatel 50 %")) << district.summary().toStdString();
    // A world map's card shows more rows; those the table lacks read as empty.
    EXPECT_TRUE(report.maps[1].summary().contains("Rozloha 100 %, Separ 0 %")) << report.maps[1].summary().toStdString();
}

// The world sources lag some censuses: a population that strays from the state's latest census
// by more than a tenth is an older estimate (what the sources gave for these three).
struct CensusCase {
    const char* what;
    const char* anglicky;
    const char* obyvatel;
    const char* problem;  // nullptr: the figure stands
};

void PrintTo(const CensusCase& c, std::ostream* os) { *os << c.what; }

class CensusRule : public ::testing::TestWithParam<CensusCase> {};

TEST_P(CensusRule, CatchesAFigureThatLagsTheCensus) {
    const CensusCase& c = GetParam();
    const QStringList problems = censusProblems("08 Asie", c.anglicky, c.obyvatel);
    if (!c.problem) {
        EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
        return;
    }
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.front().contains(c.problem)) << problems.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    WorldFacts, CensusRule,
    ::testing::Values(
        CensusCase{"Iraq before its census of 2024", "Iraq", "38274618", "Iraq has 38274618 inhabitants, its census of 2024 counted 46118793"},
        CensusCase{"Iraq as counted", "Iraq", "46118793", nullptr},
        CensusCase{"Iraq grown since its census", "Iraq", "48000000", nullptr},
        CensusCase{"Namibia before its census of 2023", "Namibia", "2533794", "its census of 2023 counted 3022401"},
        CensusCase{"the Northern Mariana Islands from another source than the other US territories",
                   "Northern Mariana Islands", "55650", "its census of 2020 counted 47329"},
        CensusCase{"an empty population", "Namibia", "", "has 0 inhabitants"},
        CensusCase{"a state without a census here", "Atlantis", "5", nullptr}),
    [](const ::testing::TestParamInfo<CensusCase>& info) { return testName(info.param.what); });

TEST(DataCheck, FamilyWordsBelongToTheirCodes) {
    EXPECT_TRUE(familyNameProblems("01 Ostrava").isEmpty());
    EXPECT_TRUE(familyNameProblems("02 Moravsko").isEmpty());
    EXPECT_TRUE(familyNameProblems(QString::fromUtf8("04 Česko okresy")).isEmpty());
    EXPECT_TRUE(familyNameProblems("07 Evropa").isEmpty());
    EXPECT_FALSE(familyNameProblems("01 Brno").isEmpty());
    EXPECT_FALSE(familyNameProblems("02 Morava").isEmpty());
    EXPECT_FALSE(familyNameProblems("07 Polsko a sousedé").isEmpty());
}

TEST(ColumnLookup, LandsWhereTheProgramLooks) {
    const std::string header = "Cislo;Nazev;SPZ1;SPZ;Rozloha";
    EXPECT_EQ(lookupColumn(header, "Nazev"), 1);
    EXPECT_EQ(lookupColumn(header, "spz"), 2);  // the prefix finds SPZ1 first
    EXPECT_EQ(lookupColumn(header, "SPZ1"), 2);
    EXPECT_EQ(lookupColumn(header, "Rok"), -1);
    EXPECT_EQ(lookupColumn(header, "Nazev;SPZ1"), 1);  // the rest of the line is compared
}

}  // namespace
}  // namespace atlas
