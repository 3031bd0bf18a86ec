// The layout arithmetic of the fact card, run on the geometry of a real card window: positions
// come from the design, label heights from the fonts the labels really get here (Liberation
// Sans stands in for Arial, so an "Arial 13" row may be 15 pixels high rather than 16).
#include "card/infoform.h"
#include "card/layout.h"
#include "support/casenames.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

namespace {

CardGeometry Design()
{
    TInfoForm card;
    return card.Layout();
}

Box& Control(CardGeometry& g, const std::string& name)
{
    static const std::map<std::string, Box CardGeometry::*> members = {
        {"Shape1", &CardGeometry::Shape1},     {"Shape2", &CardGeometry::Shape2},
        {"Shape3", &CardGeometry::Shape3},     {"Ljazyk", &CardGeometry::Ljazyk},
        {"Lmena", &CardGeometry::Lmena},       {"Lmpz", &CardGeometry::Lmpz},
        {"Linternet", &CardGeometry::Linternet}, {"Lhdp", &CardGeometry::Lhdp},
        {"Langlicky", &CardGeometry::Langlicky}, {"Lverici", &CardGeometry::Lverici},
        {"Label1", &CardGeometry::Label1},     {"Label2", &CardGeometry::Label2},
        {"Label3", &CardGeometry::Label3},     {"Label4", &CardGeometry::Label4},
        {"Lnazev", &CardGeometry::Lnazev},     {"Lrok", &CardGeometry::Lrok},
        {"Lrozloha", &CardGeometry::Lrozloha}, {"Lsepar", &CardGeometry::Lsepar},
        {"Ltel", &CardGeometry::Ltel},         {"Lobyvatel", &CardGeometry::Lobyvatel},
        {"Image1", &CardGeometry::Image1},     {"Image2", &CardGeometry::Image2},
        {"SpeedButton1", &CardGeometry::SpeedButton1}, {"SpeedButton2", &CardGeometry::SpeedButton2}};
    return g.*members.at(name);
}

CardFamily Family(const char* which)
{
    CardFamily f;
    const std::string w = which;
    f.Ostrava = w == "Ostrava";
    f.Moravsko = w == "Moravsko";
    f.Cesko03 = w == "03 Česko";
    f.Cesko04 = w == "04 Česko";
    f.Slovensko = w == "Slovensko";
    f.Polsko = w == "Polsko";
    return f;
}

TEST(CardDesign, TheDesignPlacesOfTheControls)
{
    CardGeometry g = Design();
    EXPECT_EQ(g.left, 427);
    EXPECT_EQ(g.top, 192);
    EXPECT_EQ(g.width, 216);  // client 210 x 299 in the frame model
    EXPECT_EQ(g.height, 328);
    const std::map<std::string, std::pair<int, int>> places = {
        {"Shape1", {46, 244}}, {"Ljazyk", {11, 157}}, {"Lmena", {11, 180}}, {"Lmpz", {53, 249}},
        {"Linternet", {11, 222}}, {"Lhdp", {11, 199}}, {"Langlicky", {11, 48}}, {"Lverici", {11, 277}},
        {"Label2", {11, 249}}, {"Shape2", {99, 244}}, {"Label1", {106, 249}}, {"Shape3", {152, 244}},
        {"Label3", {159, 249}}, {"Image2", {46, 12}}, {"Lnazev", {49, 18}}, {"SpeedButton1", {184, 7}},
        {"Lrok", {11, 115}}, {"Lrozloha", {11, 71}}, {"Image1", {11, 12}}, {"Lsepar", {11, 90}},
        {"SpeedButton2", {184, 28}}, {"Ltel", {26, 221}}, {"Label4", {11, 221}}, {"Lobyvatel", {11, 138}}};
    for (const auto& [name, place] : places) {
        EXPECT_EQ(Control(g, name).left, place.first) << name;
        EXPECT_EQ(Control(g, name).top, place.second) << name;
    }
    EXPECT_TRUE(g.Ltel.anchorBottom && g.Label4.anchorBottom);
    EXPECT_TRUE(g.SpeedButton1.anchorRight && g.SpeedButton2.anchorRight);
    EXPECT_FALSE(g.Lverici.anchorBottom || g.Shape1.anchorBottom || g.Lnazev.anchorRight);
}

struct BlockCase {
    const char* family;
    int offset;
    std::map<std::string, int> tops;
    int nameLeft;
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.family << " o=" << c.offset; }

class FamilyBlockTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(FamilyBlockTest, RowsMoveToTheirFamilyPlaces)
{
    const BlockCase& c = GetParam();
    CardGeometry g = Design();
    g.Image1.width = 48; // a loaded flag 16 pixels wider than the fixed one
    LayoutFamilyBlocks(g, Family(c.family), c.offset);
    for (const auto& [name, top] : c.tops)
        EXPECT_EQ(Control(g, name).top, top) << name;
    EXPECT_EQ(g.Lnazev.left, c.nameLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Families, FamilyBlockTest,
    ::testing::Values(
        BlockCase{"Ostrava", 0, {{"Lsepar", 115}, {"Lobyvatel", 138}, {"Lrozloha", 157}, {"Lrok", 180}, {"Lhdp", 199}, {"Linternet", 222}}, 65},
        BlockCase{"Ostrava", 12, {{"Lsepar", 127}, {"Lobyvatel", 150}, {"Lrozloha", 169}, {"Lrok", 192}, {"Lhdp", 211}, {"Linternet", 234}}, 65},
        BlockCase{"Moravsko", 0, {{"Lsepar", 117}, {"Lobyvatel", 138}}, 65},
        BlockCase{"Moravsko", 12, {{"Lsepar", 129}, {"Lobyvatel", 150}}, 65},
        BlockCase{"03 Česko", 0, {{"Lrozloha", 119}, {"Lobyvatel", 138}, {"Shape1", 164}, {"Label2", 169}, {"Lmpz", 169}, {"Linternet", 226}}, 65},
        BlockCase{"03 Česko", 12, {{"Lrozloha", 131}, {"Lobyvatel", 150}, {"Shape1", 176}, {"Label2", 181}, {"Lmpz", 181}, {"Linternet", 238}}, 65},
        BlockCase{"04 Česko", 0, {{"Lnazev", 14}, {"Lsepar", 48}, {"Lobyvatel", 90}, {"Ljazyk", 138}}, 11},
        BlockCase{"04 Česko", 12, {{"Lnazev", 14}, {"Lsepar", 48}, {"Lobyvatel", 90}, {"Ljazyk", 138}}, 11},
        BlockCase{"Slovensko", 0, {{"Lnazev", 14}, {"Lsepar", 48}, {"Lobyvatel", 90}, {"Ljazyk", 138}, {"Shape1", 122}, {"Shape2", 122}, {"Shape3", 122}, {"Label2", 127}, {"Lmpz", 127}, {"Label1", 127}, {"Label3", 127}}, 11},
        BlockCase{"Slovensko", 12, {{"Lnazev", 14}, {"Lsepar", 48}, {"Lobyvatel", 90}, {"Ljazyk", 138}, {"Shape1", 122}, {"Shape2", 122}, {"Shape3", 122}, {"Label2", 127}, {"Lmpz", 127}, {"Label1", 127}, {"Label3", 127}}, 11},
        BlockCase{"Polsko", 0, {{"Lsepar", 115}, {"Lobyvatel", 138}, {"Lrozloha", 157}, {"Shape1", 185}, {"Label2", 190}, {"Lmpz", 190}, {"Linternet", 222}}, 65},
        BlockCase{"Polsko", 12, {{"Lsepar", 127}, {"Lobyvatel", 150}, {"Lrozloha", 169}, {"Shape1", 197}, {"Label2", 202}, {"Lmpz", 202}, {"Linternet", 234}}, 65},
        BlockCase{"general", 0, {{"Lsepar", 90}, {"Lobyvatel", 138}, {"Lrozloha", 71}, {"Label2", 249}}, 49}),
    [](const ::testing::TestParamInfo<BlockCase>& info) {
        return CaseName(info.param.family) + "_offset_" + std::to_string(info.param.offset);
    });

TEST(CardLayout, NormandyNameMovesPastBothFlags)
{
    CardGeometry g = Design();
    LayoutNormandy(g);
    EXPECT_EQ(g.Lnazev.left, 84);
}

TEST(CardLayout, TheVcetneSplitMovesYearAndStatusLinesTogether)
{
    CardGeometry g = Design();
    LayoutVcetneSplit(g);
    EXPECT_EQ(g.Lrok.top, 112);
    EXPECT_EQ(g.Lsepar.top, 93);
}

TEST(CardLayout, TheTelephoneRowGrowsTheCardAndSwapsWithTheInternetRow)
{
    CardGeometry g = Design();
    // The growth depends on the telephone label's height in its real font: 21 for a 16-pixel
    // label, 20 for 15 pixels.
    const int growth = Rnd(g.Ltel.height * 1.3);
    ASSERT_GT(g.Ltel.height, 0);
    LayoutTelephoneRow(g);
    EXPECT_EQ(g.height, 328 + growth);
    for (const char* code : {"Label2", "Lmpz", "Label1", "Label3"})
        EXPECT_EQ(Control(g, code).top, 249 + growth) << code;
    for (const char* oval : {"Shape1", "Shape2", "Shape3"})
        EXPECT_EQ(Control(g, oval).top, 244 + growth) << oval;
    EXPECT_EQ(g.Lverici.top, 277 + growth);
    EXPECT_EQ(g.Ltel.top, 222);
    EXPECT_EQ(g.Label4.top, 222);
    EXPECT_EQ(g.Linternet.top, 221 + growth);
    // The rows above the telephone stay.
    EXPECT_EQ(g.Lhdp.top, 199);
    EXPECT_EQ(g.Lmena.top, 180);
}

TEST(CardLayout, CardHeightPerFamily)
{
    // The rounded terms come from the religion label's real height (3, 3 and 24 for 16 pixels).
    const int lineHeight = Design().Lverici.height;
    const std::map<std::string, int> heights = {
        {"Ostrava", 328 - 277 + 222},
        {"Moravsko", 328 - 277 + 138},
        {"03 Česko", 226},
        {"04 Česko", 138 + Rnd(lineHeight * 0.2)},
        {"Slovensko", 180 + Rnd(lineHeight * 0.2)},
        {"Polsko", 222 + Rnd(lineHeight * 1.5)},
        {"general", 328}};
    for (const auto& [family, height] : heights) {
        CardGeometry g = Design();
        LayoutFamilyBlocks(g, Family(family.c_str()), 0);
        LayoutCardHeight(g, Family(family.c_str()));
        EXPECT_EQ(g.height, height) << family;
    }
}

TEST(CardLayout, BottomAnchoredRowsFollowAHeightChange)
{
    CardGeometry g = Design();
    LayoutCardHeight(g, Family("04 Česko")); // the telephone row keeps its distance to the bottom
    EXPECT_EQ(g.Ltel.top, 221 + g.height - 328);
    EXPECT_EQ(g.Lverici.top, 277);
}

struct PlaceCase {
    const char* family;
    const char* name;
    int x, y;
    int left, top;
};

class PlacementTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlacementTest, CardGoesBesideTheSeedPoint)
{
    const PlaceCase& c = GetParam();
    CardGeometry g = Design();
    // The main window at 0 and its map image at 0: the seed X plus 50 is the computed Left.
    PlaceNearSeed(g, Family(c.family), Cp1250(c.name), SeedPoint{c.x, c.y}, 0, 0, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(g.left, c.left);
    EXPECT_EQ(g.top, c.top);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlacementTest,
    ::testing::Values(PlaceCase{"general", "Francie", 300, 400, 350, 325},
                      PlaceCase{"general", "Francie", 300, -1, 427, 192},
                      PlaceCase{"general", "Francie", 300, 50, 350, 2},
                      PlaceCase{"general", "Francie", 300, 76, 350, 2},
                      PlaceCase{"general", "Francie", 300, 78, 350, 3},
                      PlaceCase{"03 Česko", "Vysočina", 701, 200, 601, 125},
                      PlaceCase{"03 Česko", "Vysočina", 700, 200, 750, 125},
                      PlaceCase{"04 Česko", "okres Brno", 771, 200, 621, 125},
                      PlaceCase{"04 Česko", "okres Brno", 770, 200, 820, 125},
                      PlaceCase{"general", "Reunion", 850, 200, 60, 125},
                      PlaceCase{"general", "Clipperton", 551, 200, 300, 125},
                      PlaceCase{"general", "Jižní Sandwichovy ostrovy", 551, 200, 300, 125},
                      PlaceCase{"general", "Havaj", 550, 200, 500, 125},
                      // Far down: Hawaii's card keeps its bottom on the 1080-pixel screen.
                      PlaceCase{"general", "Havaj", 550, 1000, 500, 1080 - 328},
                      PlaceCase{"general", "Havaj", 550, 10, 500, 2},
                      // Seed points at the ends of the integers: the card's corner stays on
                      // the screen.
                      PlaceCase{"general", "Francie", INT_MAX, INT_MAX, 1920, 1080},
                      PlaceCase{"general", "Francie", INT_MIN, 400, 0, 325},
                      PlaceCase{"04 Česko", "okres Brno", INT_MAX, 200, 1920, 125},
                      PlaceCase{"general", "Reunion", INT_MAX, 200, 1920, 125},
                      PlaceCase{"general", "Havaj", INT_MAX, INT_MAX, 1920, 1080 - 328}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) {
        const auto number = [](long long n) { return n < 0 ? "minus" + std::to_string(-n) : std::to_string(n); };
        return CaseName(info.param.name) + "_at_" + number(info.param.x) + "_" + number(info.param.y);
    });

TEST(CardPlacement, MainWindowAndMapImageLeftsAddToTheSeedPoint)
{
    CardGeometry g = Design();
    PlaceNearSeed(g, Family("general"), "X", SeedPoint{100, 300}, 7, 200, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(g.left, 357);
}

struct InViewCase {
    const char* what;
    SeedPoint seed;
    double zoom;
    QPoint viewAt;
    SeedPoint shown;
};
std::ostream& operator<<(std::ostream& os, const InViewCase& c) { return os << c.what; }

class SeedInViewTest : public ::testing::TestWithParam<InViewCase> {};

TEST_P(SeedInViewTest, IsWhereTheScrolledViewShowsTheSeedPoint)
{
    const InViewCase& c = GetParam();
    const SeedPoint shown = SeedInView(c.seed, c.zoom, c.zoom, c.viewAt);
    EXPECT_EQ(shown.x, c.shown.x);
    EXPECT_EQ(shown.y, c.shown.y);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SeedInViewTest,
    ::testing::Values(InViewCase{"zoom_1", {500, 400}, 1.0, QPoint(300, 100), {200, 300}},
                      // 333 x 1.5 = 499.5 and 201 x 1.5 = 301.5: halves to even.
                      InViewCase{"zoom_1_5_halves_to_even", {333, 201}, 1.5, QPoint(0, 0), {500, 302}},
                      InViewCase{"left_of_the_view", {10, 400}, 1.0, QPoint(300, 100), {-290, 300}},
                      InViewCase{"above_the_view_as_its_top_row", {500, 10}, 1.0, QPoint(300, 100), {200, 0}},
                      InViewCase{"ends_of_the_integers", {INT_MAX, INT_MAX}, 4.0, QPoint(0, 0), {INT_MAX, INT_MAX}},
                      InViewCase{"far_left", {INT_MIN, 0}, 4.0, QPoint(5, 0), {INT_MIN, 0}}),
    [](const auto& info) { return std::string(info.param.what); });

// Widths of the texts: a card whose texts measure `widest` at most.
CardGeometry WithTextWidths(int nameWidth, int widest, int telWidth, int phoneWidth)
{
    CardGeometry g = Design();
    for (Box* b : {&g.Lrozloha, &g.Lobyvatel, &g.Lrok, &g.Lsepar, &g.Ljazyk, &g.Lmena, &g.Lhdp, &g.Langlicky, &g.Lverici})
        b->width = 10;
    g.Lverici.width = widest;
    g.Lnazev.width = nameWidth;
    g.Ltel.width = telWidth;
    g.Label4.width = phoneWidth;
    g.Linternet.width = 500; // takes no part
    g.SpeedButton1.visible = false;
    return g;
}

TEST(CardShowStep, WidthFitsTheWidestText)
{
    CardGeometry g = WithTextWidths(60, 150, 30, 16);
    ShowStep(g, false, false, 216);
    EXPECT_EQ(g.width, 150 + 27);
    EXPECT_EQ(g.SpeedButton1.left, g.width - 6 - 6 - 20); // 6 pixels from the right edge

    g = WithTextWidths(160, 150, 30, 16); // the name from its Left
    ShowStep(g, false, false, 216);
    EXPECT_EQ(g.width, 49 + 160 + 27);

    g = WithTextWidths(20, 40, 60, 16); // the telephone pair is widest: one pixel more
    ShowStep(g, false, false, 216);
    EXPECT_EQ(g.width, 60 + 16 + 1 + 27);

    g = WithTextWidths(27, 40, 60, 16); // the name reaches exactly as far: no extra pixel
    ShowStep(g, false, false, 216);
    EXPECT_EQ(g.width, 49 + 27 + 27);

    g = WithTextWidths(60, 150, 30, 16);
    g.SpeedButton1.visible = true;
    ShowStep(g, false, false, 216);
    EXPECT_EQ(g.width, 150 + 27 + 25);
    EXPECT_EQ(g.SpeedButton1.left, g.width - 32);
}

TEST(CardShowStep, GbjShowsTheChannelIslandCodes)
{
    CardGeometry g = WithTextWidths(60, 150, 30, 16);
    ShowStep(g, true, false, 216);
    EXPECT_TRUE(g.Label1.visible && g.Label3.visible && g.Shape2.visible && g.Shape3.visible);
    EXPECT_EQ(g.width, 177);
}

TEST(CardShowStep, SlovakCardsFitTheirOvals)
{
    CardGeometry g = WithTextWidths(60, 100, 30, 16);
    g.Label1.visible = true; // SPZ1 only: cut before the third oval
    ShowStep(g, false, true, 216);
    EXPECT_EQ(g.width, g.Label3.left);
    EXPECT_EQ(g.width, 159);

    g = WithTextWidths(60, 100, 30, 16);
    g.Label1.visible = g.Label3.visible = true; // both: at least the design width
    ShowStep(g, false, true, 216);
    EXPECT_EQ(g.width, 216);

    g = WithTextWidths(60, 250, 30, 16);
    g.Label1.visible = g.Label3.visible = true;
    ShowStep(g, false, true, 216);
    EXPECT_EQ(g.width, 277);

    g = WithTextWidths(60, 100, 30, 16); // no second code: the texts decide
    ShowStep(g, false, true, 216);
    EXPECT_EQ(g.width, 49 + 60 + 27);
}

TEST(CardScreen, TitleBarStaysOnTheScreen)
{
    const QRect screen(0, 0, 800, 600);
    struct Row {
        QRect card;
        QPoint expected;
    };
    for (const Row& r : {Row{{100, 100, 200, 300}, {100, 100}},    // inside
                         Row{{700, 100, 200, 300}, {600, 100}},    // over the right edge
                         Row{{-50, 100, 200, 300}, {0, 100}},      // over the left edge
                         Row{{100, 590, 200, 300}, {100, 574}},    // title bar below the bottom
                         Row{{100, 500, 200, 300}, {100, 500}},    // body below the bottom: left alone
                         Row{{100, -10, 200, 300}, {100, 0}}})     // above the top
        EXPECT_EQ(KeepTitleBarOnScreen(r.card, screen, 26), r.expected) << r.card.x() << "," << r.card.y();
}

} // namespace
