// What a quiz asks, from the map and its table: the regions, the neighbours offered beside a
// region's name, and the questions the facts yield (only those with one answer).
#include "quiz/quizfixture.h"

#include "paint/records.h"
#include "platform/text.h"
#include "quiz/flagpicture.h"
#include "quiz/questions.h"
#include "quiz/quizmap.h"
#include "support/casenames.h"

#include <QImage>

#include <set>

using namespace quizfixture;

namespace {

std::string Name(char c) { return std::string(1, c); }

// A grid of 3 x 3 named A to I row by row; the tiny state T on its disc.
std::string GridRows(const Grid& g)
{
    std::string rows;
    // The record number runs on across the rows and gives the letter too: record 1 is A, record 5
    // is E, record 9 is I. After the loop of a 3 x 3 grid it stands at 10, which becomes the
    // number of T.
    int record = 1;
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c, ++record)
            rows += Line(record, Name(static_cast<char>('A' + record - 1)), 0, g.seed(c, r), ";;;;");
    return rows + Line(record, "T", 0, g.disc(), ";;;;");
}

// A region by its letter and the full set of names expected around it; a missing neighbour fails
// the case as much as one too many.
struct NeighbourCase {
    const char* what;
    char region;
    std::set<std::string> neighbours;
};
std::ostream& operator<<(std::ostream& os, const NeighbourCase& c) { return os << c.what; }

class Neighbours : public ::testing::TestWithParam<NeighbourCase> {};

// Neighbours touch across a border line; corners meeting at a point do not, nor does a disc
// standing alone in the sea.
TEST_P(Neighbours, AreTheRegionsAcrossABorderLine)
{
    const NeighbourCase& c = GetParam();
    QuizMapFixture fixture;
    const Grid g{3, 3};
    fixture.open(g, GridRows(g));
    FormRecordCursor records(*fixture.form);
    const QuizMap map(fixture.form->MapBitmap(), records);
    // Turns the letter back into the record number that GridRows gave it: E is 'E' - 'A' + 1 = 5,
    // while T comes after the nine cells and is 10. This holds for the 3 x 3 grid only.
    const int record = c.region == 'T' ? 10 : c.region - 'A' + 1;
    std::set<std::string> names;
    for (const int r : map.neighbours(record))
        names.insert(map.region(r)->name);
    EXPECT_EQ(names, c.neighbours);

    // The names offered beside it: its neighbours first, the rest at random, four in all.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // The fill-up names depend on the random source, so the rules are checked over twenty
        // fixed seeds; a failure names its seed and can be repeated.
        std::mt19937 random(seed);
        const std::vector<int> choices = NameChoices(map, record, random);
        ASSERT_EQ(choices.size(), 4u);
        std::set<std::string> offered;
        for (const int r : choices)
            offered.insert(map.region(r)->name);
        // The set drops equal names, so a size of four shows that no two of the choices read the
        // same to the user.
        ASSERT_EQ(offered.size(), 4u) << "four different names";
        EXPECT_TRUE(offered.count(std::string(1, c.region)));
        std::size_t fromNeighbours = 0;
        for (const std::string& n : offered)
            fromNeighbours += c.neighbours.count(n);
        // The region itself takes one of the four places, which leaves three for neighbours. E has
        // four neighbours and shows three of them, A shows both of its two and one name from
        // elsewhere, T shows none and gets three from elsewhere.
        EXPECT_EQ(fromNeighbours, std::min<std::size_t>(3, c.neighbours.size())) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grid3x3, Neighbours,
    ::testing::Values(NeighbourCase{"centre", 'E', {"B", "D", "F", "H"}},
                      NeighbourCase{"corner", 'A', {"B", "D"}},
                      NeighbourCase{"edge", 'B', {"A", "C", "E"}},
                      NeighbourCase{"tiny state alone", 'T', {}}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(QuizRegions, TopLevelWithANameAndASeedOnTheMap)
{
    QuizMapFixture fixture;
    const Grid g{3, 1};
    // Five records, each of the last four failing one condition: record 2 has no name, record 3
    // has its seed outside the bitmap, record 4 belongs to record 1, and record 5 has its seed on
    // the white line at (0, 0). Only A is left as a region.
    fixture.open(g, Line(1, "A", 0, g.seed(0, 0), ";;;;") + Line(2, "", 0, g.seed(1, 0), ";;;;")
                        + Line(3, "Off the map", 0, QPoint(-1, 5), ";;;;") + Line(4, "A part", 1, g.seed(2, 0), ";;;;")
                        + Line(5, "On a border", 0, QPoint(0, 0), ";;;;"));
    FormRecordCursor records(*fixture.form);
    // A record in the middle of the table, so that a walk through all records that did not put the
    // cursor back would end on another number.
    fixture.form->CurrentRecord = 3;
    QuizMap map(fixture.form->MapBitmap(), records);
    EXPECT_EQ(fixture.form->CurrentRecord, 3) << "the cursor is kept";
    ASSERT_EQ(map.regions().size(), 1u);
    EXPECT_EQ(map.regions().front().name, "A");
    // A part with an area of its own counts as its region when pressed.
    EXPECT_EQ(map.regionAt(records, g.seed(2, 0)), 1);
    // 0 stands for no region: the cell is a silver area like the others, but its record was left
    // out of the regions for want of a name.
    EXPECT_EQ(map.regionAt(records, g.seed(1, 0)), 0) << "a region without a name is asked about by none";
    EXPECT_TRUE(map.asOpened().image() == fixture.form->MapBitmap().image()) << "no marker stays behind";
}

// Gives the questions of the opened map as "question = answer" lines, so that one comparison
// checks both the wording and the region asked for. The map has to be open already, since the
// bitmap, the records and the card family are all taken from the form.
std::vector<QString> FactTexts(QuizMapFixture& fixture)
{
    FormRecordCursor records(*fixture.form);
    const QuizMap map(fixture.form->MapBitmap(), records);
    std::vector<QString> texts;
    for (const FactQuestion& q : UniqueFactQuestions(map, records, CardFamilyOf(fixture.form->MapBase)))
        texts.push_back(q.text + QStringLiteral(" = ") + FromCp1250(map.region(q.answer)->name));
    // Sorted so that the tests do not depend on the order in which questions are made; the
    // expected lists below must therefore stand in sorted order, not in that of the table.
    std::sort(texts.begin(), texts.end());
    return texts;
}

TEST(FactQuestions, OnlyValuesThatOneRegionCarries)
{
    QuizMapFixture fixture;
    fixture.open();
    const std::vector<QString> texts = FactTexts(fixture);
    // Looks for the whole line, so a right question with a wrong answer counts as not asked.
    const auto asked = [&](const char* text) {
        return std::find(texts.begin(), texts.end(), QString::fromUtf8(text)) != texts.end();
    };
    EXPECT_TRUE(asked("Kde se platí měnou forint? = C"));
    EXPECT_TRUE(asked("Které území má internetovou doménu .a? = A"));
    EXPECT_TRUE(asked("Které území má mezinárodní poznávací značku TT? = T"));
    for (const QString& t : texts)
        EXPECT_FALSE(t.contains(QStringLiteral("euro"))) << "a shared currency is not asked: " << t.toStdString();
    // Six currencies of one region each, eight domains, eight codes (A's piece carries none).
    EXPECT_EQ(texts.size(), 6u + 8u + 8u);
}

TEST(FactQuestions, PlaceholdersAndALocalNameThatGivesTheAnswerAway)
{
    QuizMapFixture fixture;
    const Grid g{3, 1};
    // This header ends in Mena and Mistne, so the last argument of each Line fills those two. Alfa
    // yields nothing: its currency is the placeholder and its local name is its own name. Beta's
    // currency is the placeholder in capitals, but Betaland is asked. Gama gives dinar, while
    // svoje is a placeholder.
    fixture.open(g,
                 Line(1, "Alfa", 0, g.seed(0, 0), "mena;Alfa") + Line(2, "Beta", 0, g.seed(1, 0), "MENA;Betaland")
                     + Line(3, "Gama", 0, g.seed(2, 0), "dinar;svoje"),
                 "Cislo;Nazev;Patri;X;Y;Mena;Mistne\r\n");
    const std::vector<QString> texts = FactTexts(fixture);
    EXPECT_EQ(texts, (std::vector<QString>{QString::fromUtf8("Kde se platí měnou dinar? = Gama"),
                                           QString::fromUtf8("Které území se místně nazývá Betaland? = Beta")}));
}

TEST(FactQuestions, DistrictMapsAskForCodesAndTheMostPopulousDistrict)
{
    QuizMapFixture fixture;
    const Grid g{4, 1};
    const std::string kraj1 = ToCp1250(QStringLiteral("Kraj Jedna"));
    // The map's name is also the base from which the card family is found, and here that makes the
    // questions speak of an okres. In Kraj Jedna Beta has 300 inhabitants against Alfa's 100, so
    // it is the one answer; the 50 and 50 of Kraj Dva give no question.
    fixture.open(g,
                 Line(1, "Alfa", 0, g.seed(0, 0), "100;" + kraj1 + ";AA") + Line(2, "Beta", 0, g.seed(1, 0), "300;" + kraj1 + ";AA")
                     + Line(3, "Gama", 0, g.seed(2, 0), "50;Kraj Dva;GG") + Line(4, "Delta", 0, g.seed(3, 0), "50;Kraj Dva;DD"),
                 "Cislo;Nazev;Patri;X;Y;Obyvatel;Kraj;MPZ\r\n", QString::fromUtf8("04 Česko okresy"));
    const std::vector<QString> texts = FactTexts(fixture);
    // AA is shared; Kraj Dva has two districts of as many inhabitants.
    EXPECT_EQ(texts, (std::vector<QString>{QString::fromUtf8("Který okres má poznávací značku DD? = Delta"),
                                           QString::fromUtf8("Který okres má poznávací značku GG? = Gama"),
                                           QString::fromUtf8("Okres s nejvíce obyvateli: Kraj Jedna = Beta")}));
}

struct CellCase {
    const char* what;
    const char* cell;
    // True when the cell may hold several values; false keeps its text as one value, commas
    // included.
    bool list;
    std::vector<std::string> values;
};
std::ostream& operator<<(std::ostream& os, const CellCase& c) { return os << c.what; }

class Cells : public ::testing::TestWithParam<CellCase> {};

TEST_P(Cells, GiveTheValuesTheyList)
{
    EXPECT_EQ(CellValues(GetParam().cell, GetParam().list), GetParam().values);
}

// The separator is a comma with a space after it, and the pieces are trimmed. ", a, , " falls into
// blank pieces and a, and only a is kept. A blank cell gives no values with either setting of
// list, so it can never become a question.
INSTANTIATE_TEST_SUITE_P(
    Table, Cells,
    ::testing::Values(CellCase{"one value", "forint", true, {"forint"}},
                      CellCase{"two currencies", "bhutansky ngultrum, indicka rupie", true,
                               {"bhutansky ngultrum", "indicka rupie"}},
                      CellCase{"three with spaces around", " a,  b , c ", true, {"a", "b", "c"}},
                      CellCase{"a slash is no separator", "CFA/BEAC frank", true, {"CFA/BEAC frank"}},
                      CellCase{"a comma without a space is none", "1,5", true, {"1,5"}},
                      CellCase{"empty pieces dropped", ", a, , ", true, {"a"}},
                      CellCase{"empty", "", true, {}},
                      CellCase{"blank", "  ", false, {}},
                      CellCase{"a name with a comma is no list", "Saint Helena, Ascension", false,
                               {"Saint Helena, Ascension"}}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(FactQuestions, ACurrencyThatTwoRegionsListIsNotAsked)
{
    QuizMapFixture fixture;
    const Grid g{3, 1};
    // All three regions list rupie, so it is dropped everywhere and Beta, which has nothing else,
    // gets no question. The other currencies in the same cells are still judged one by one: Gama
    // keeps both dolar and lek, Alfa keeps ngultrum.
    fixture.open(g,
                 Line(1, "Alfa", 0, g.seed(0, 0), "ngultrum, rupie") + Line(2, "Beta", 0, g.seed(1, 0), "rupie")
                     + Line(3, "Gama", 0, g.seed(2, 0), "dolar, rupie, lek"),
                 "Cislo;Nazev;Patri;X;Y;Mena\r\n");
    EXPECT_EQ(FactTexts(fixture), (std::vector<QString>{QString::fromUtf8("Kde se platí měnou dolar? = Gama"),
                                                        QString::fromUtf8("Kde se platí měnou lek? = Gama"),
                                                        QString::fromUtf8("Kde se platí měnou ngultrum? = Alfa")}));
}

// The three names of one region and whether its local name makes a question. An empty english
// means that the table gives none.
struct LocalNameCase {
    const char* what;
    const char* local;
    const char* czech;
    const char* english;
    bool asked;
};
std::ostream& operator<<(std::ostream& os, const LocalNameCase& c) { return os << c.what; }

class LocalNames : public ::testing::TestWithParam<LocalNameCase> {};

// Through the table, as the quiz reads it: Mistne beside Nazev and Anglicky.
TEST_P(LocalNames, AreAskedOnlyWhenNeitherCzechNorEnglish)
{
    const LocalNameCase& c = GetParam();
    QuizMapFixture fixture;
    const Grid g{1, 1};
    // One region and no column for currency, domain or code, so the local name is the only source
    // of a question and the count is 1 or 0. The order of local and english has to follow Mistne
    // and Anglicky in the header.
    fixture.open(g, Line(1, c.czech, 0, g.seed(0, 0), std::string(c.local) + ";" + c.english),
                 "Cislo;Nazev;Patri;X;Y;Mistne;Anglicky\r\n");
    EXPECT_EQ(FactTexts(fixture).size(), c.asked ? 1u : 0u);
}

// A local name is held back when it equals one of the other two names; a near match is not enough.
// "Viet Nam" differs from "Vietnam" by its space and is asked.
INSTANTIATE_TEST_SUITE_P(
    Table, LocalNames,
    ::testing::Values(LocalNameCase{"own language", "Eire", "Irsko", "Ireland", true},
                      LocalNameCase{"the English name", "Ireland", "Irsko", "Ireland", false},
                      LocalNameCase{"the Czech name", "Slovensko", "Slovensko", "Slovakia", false},
                      LocalNameCase{"no English name given", "Suomi", "Finsko", "", true},
                      LocalNameCase{"close to the English but not it", "Viet Nam", "Vietnam", "Vietnam", true},
                      LocalNameCase{"placeholder", "svoje", "Gama", "Gamma", false}),
    [](const auto& info) { return CaseName(info.param.what); });

// Flags compared as shown: the larger picture where there is one, else the icon.
TEST(FlagQuestions, RegionsShowingOneImageAreNotAskedByFlag)
{
    QuizMapFixture fixture;
    fixture.open();
    // Saving an image does not create folders, so this one has to exist before the first flag is
    // written.
    ASSERT_TRUE(fixture.folder.mkdir(QStringLiteral("vlajky/Mapa")));
    // A flag is one plain colour, so two files of the same format with the same hue show the same
    // picture and different hues show different ones. The ASSERT inside leaves only this lambda,
    // not the test.
    const auto save = [&](const char* name, const char* format, int hue) {
        QImage flag(format == std::string("ICO") ? 16 : 48, format == std::string("ICO") ? 12 : 36, QImage::Format_RGB32);
        flag.fill(QColor::fromHsv(hue, 200, 200));
        const QString suffix = QString::fromLatin1(format).toLower();
        ASSERT_TRUE(flag.save(fixture.folder.file(QStringLiteral("vlajky/Mapa/%1.%2").arg(QLatin1String(name), suffix)), format));
    };
    // A and C: icons of their own, one larger picture. D and T: one icon, larger pictures of
    // their own. E and F: one icon, nothing larger. G: its own.
    save("A", "ICO", 10);
    save("C", "ICO", 50);
    save("A", "PNG", 90);
    save("C", "PNG", 90);
    save("D", "ICO", 130);
    save("T", "ICO", 130);
    save("D", "PNG", 170);
    save("T", "PNG", 210);
    save("E", "ICO", 250);
    save("F", "ICO", 250);
    save("G", "ICO", 290);
    FormRecordCursor records(*fixture.form);
    const QuizMap map(fixture.form->MapBitmap(), records);
    const CardFamily family = CardFamilyOf(fixture.form->MapBase);
    // Having a flag and being asked by flag are separate: A, C, D, E, F, G and T each have a
    // picture of some kind, and only B has none. Those sharing a picture still count here.
    EXPECT_EQ(RegionsWithFlag(map, fixture.folder.path(), fixture.form->MapBase, family).size(), 7u);
    std::set<std::string> asked;
    for (const int r : FlagQuestionRegions(map, fixture.folder.path(), fixture.form->MapBase, family))
        asked.insert(map.region(r)->name);
    // A and C fall out because both show hue 90, though their icons differ. D and T stay because
    // hues 170 and 210 are shown in place of their common icon. E and F show the same icon, and
    // G's is its own.
    EXPECT_EQ(asked, (std::set<std::string>{"D", "G", "T"}));
}

} // namespace
