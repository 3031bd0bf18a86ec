#include "keys/focusgrid.h"
#include "keys/regionfocus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace focusgrid;

namespace {

QString NameAt(const FocusMap& map, int index)
{
    return index < 0 ? QStringLiteral("-") : map.regions()[static_cast<std::size_t>(index)].name;
}

TEST(FocusMap, TakesTheRegionsInMenuOrderWithTheirCommonBorders)
{
    const FocusMap map = GridFocusMap();
    QStringList names;
    for (const FocusRegion& r : map.regions())
        names << r.name;
    EXPECT_EQ(names, (QStringList{"A", "B", "C", "D", "E", "F", "G", "T"}));
    const auto neighbours = [&](const QString& name) {
        QStringList out;
        for (const int i : map.regions()[static_cast<std::size_t>(IndexOf(map, name))].neighbours)
            out << NameAt(map, i);
        out.sort();
        return out;
    };
    // A's further piece lies below D and beside G; the tiny state lies farther off than a line.
    EXPECT_EQ(neighbours("A"), (QStringList{"B", "D", "E", "G"}));
    EXPECT_EQ(neighbours("D"), (QStringList{"A", "C"}));
    EXPECT_EQ(neighbours("F"), (QStringList{"B", "E", "G"}));
    EXPECT_TRUE(neighbours("T").isEmpty());
    EXPECT_EQ(map.record(IndexOf(map, "T")), 9);
}

struct ArrowCase {
    const char* from;
    FocusStep step;
    const char* to;
};

std::string CaseOf(const ArrowCase& c)
{
    static const char* steps[] = {"Left", "Right", "Up", "Down", "Home", "End"};
    return std::string(c.from) + "_" + steps[static_cast<int>(c.step)];
}

class EveryArrow : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(EveryArrow, GoesToTheNearestRegionThatWay)
{
    const ArrowCase& c = GetParam();
    const FocusMap map = GridFocusMap();
    const int from = IndexOf(map, QString::fromLatin1(c.from));
    ASSERT_GE(from, 0);
    EXPECT_EQ(NameAt(map, StepFocus(map.regions(), from, c.step, {}, map.menuOrder())), QString::fromLatin1(c.to));
}

using S = FocusStep;
// Cells: A B C D / E F G A, and T off to the right of D. A's own seed point is its first cell.
INSTANTIATE_TEST_SUITE_P(
    GridMap, EveryArrow,
    ::testing::Values(ArrowCase{"A", S::Left, "A"}, ArrowCase{"A", S::Right, "B"}, ArrowCase{"A", S::Up, "A"},
                      ArrowCase{"A", S::Down, "E"}, ArrowCase{"B", S::Left, "A"}, ArrowCase{"B", S::Right, "C"},
                      ArrowCase{"B", S::Up, "B"}, ArrowCase{"B", S::Down, "F"}, ArrowCase{"C", S::Left, "B"},
                      ArrowCase{"C", S::Right, "D"}, ArrowCase{"C", S::Up, "C"}, ArrowCase{"C", S::Down, "G"},
                      ArrowCase{"D", S::Left, "C"}, ArrowCase{"D", S::Right, "T"}, ArrowCase{"D", S::Up, "D"},
                      // Straight below D lies a piece of A, whose seed point is far off: the
                      // nearest seed point below is G's.
                      ArrowCase{"D", S::Down, "G"}, ArrowCase{"E", S::Left, "E"}, ArrowCase{"E", S::Right, "F"},
                      ArrowCase{"E", S::Up, "A"}, ArrowCase{"E", S::Down, "E"}, ArrowCase{"F", S::Left, "E"},
                      ArrowCase{"F", S::Right, "G"}, ArrowCase{"F", S::Up, "B"}, ArrowCase{"F", S::Down, "F"},
                      ArrowCase{"G", S::Left, "F"}, ArrowCase{"G", S::Right, "D"}, ArrowCase{"G", S::Up, "C"},
                      ArrowCase{"G", S::Down, "G"}, ArrowCase{"T", S::Left, "D"}, ArrowCase{"T", S::Right, "T"},
                      ArrowCase{"T", S::Up, "T"}, ArrowCase{"T", S::Down, "G"}, ArrowCase{"D", S::First, "A"},
                      ArrowCase{"D", S::Last, "T"}),
    [](const auto& info) { return CaseOf(info.param); });

// Regions placed by hand: X at the origin, the others around it.
std::vector<FocusRegion> AroundX(std::vector<std::pair<QPoint, bool>> others)
{
    std::vector<FocusRegion> regions{{QPoint(0, 0), QStringLiteral("X"), {}}};
    for (std::size_t i = 0; i < others.size(); ++i) {
        regions.push_back({others[i].first, QStringLiteral("R%1").arg(i + 1), {}});
        if (others[i].second)
            regions.front().neighbours.push_back(static_cast<int>(i + 1));
    }
    return regions;
}

TEST(StepFocus, PrefersARegionSharingABorderOverANearerOne)
{
    // R1 is nearer to the right, R2 shares a border with X.
    const auto regions = AroundX({{QPoint(10, 0), false}, {QPoint(30, 5), true}});
    EXPECT_EQ(StepFocus(regions, 0, FocusStep::Right, {}, {0, 1, 2}), 2);
    // Without the border the nearer one wins.
    const auto apart = AroundX({{QPoint(10, 0), false}, {QPoint(30, 5), false}});
    EXPECT_EQ(StepFocus(apart, 0, FocusStep::Right, {}, {0, 1, 2}), 1);
}

TEST(StepFocus, TakesTheDirectionBeforeTheBorder)
{
    // R1 lies within 45 degrees to the right; R2, a neighbour, lies more below than to the right.
    const auto regions = AroundX({{QPoint(40, 10), false}, {QPoint(10, 15), true}});
    EXPECT_EQ(StepFocus(regions, 0, FocusStep::Right, {}, {0, 1, 2}), 1);
    // Alone, the neighbour still lies that way.
    const auto alone = AroundX({{QPoint(10, 15), true}});
    EXPECT_EQ(StepFocus(alone, 0, FocusStep::Right, {}, {0, 1}), 1);
    // Farther across than twice along, it is the other arrow's: the focus stays.
    const auto across = AroundX({{QPoint(10, 25), true}});
    EXPECT_EQ(StepFocus(across, 0, FocusStep::Right, {}, {0, 1}), 0);
    EXPECT_EQ(StepFocus(across, 0, FocusStep::Down, {}, {0, 1}), 1);
}

TEST(StepFocus, WithNothingFocusedStartsNearestTheOrigin)
{
    const FocusMap map = GridFocusMap();
    const quizfixture::Grid g;
    for (const FocusStep step : {FocusStep::Left, FocusStep::Right, FocusStep::Up, FocusStep::Down})
        EXPECT_EQ(NameAt(map, StepFocus(map.regions(), -1, step, g.seed(1, 1) + QPoint(2, -1), map.menuOrder())),
                  QStringLiteral("F"));
    EXPECT_EQ(NameAt(map, StepFocus(map.regions(), -1, FocusStep::First, {}, map.menuOrder())), QStringLiteral("A"));
    EXPECT_EQ(NameAt(map, StepFocus(map.regions(), -1, FocusStep::Last, {}, map.menuOrder())), QStringLiteral("T"));
    EXPECT_EQ(StepFocus({}, -1, FocusStep::Right, {}, {}), -1);
    EXPECT_EQ(StepFocus({}, -1, FocusStep::First, {}, {}), -1);
}

TEST(StepFocus, HomeAndEndFollowTheMapWhereNamesAreHidden)
{
    // Top to bottom, left to right: the tiny state's seed point lies a row above the cells'.
    const FocusMap map = GridFocusMap();
    QStringList byPlace;
    for (const int i : map.mapOrder())
        byPlace << NameAt(map, i);
    EXPECT_EQ(byPlace, (QStringList{"T", "A", "B", "C", "D", "E", "F", "G"}));
    EXPECT_EQ(NameAt(map, StepFocus(map.regions(), 2, FocusStep::First, {}, map.order(true))), QStringLiteral("T"));
    EXPECT_EQ(NameAt(map, StepFocus(map.regions(), 2, FocusStep::Last, {}, map.order(true))), QStringLiteral("G"));
}

struct LetterCase {
    const char* what;
    const char* from; // "" for none
    const char* typed;
    const char* to;   // "-" for none
};

class Letters : public ::testing::TestWithParam<LetterCase> {};

TEST_P(Letters, GoToTheNextRegionWhoseNameStartsSo)
{
    const LetterCase& c = GetParam();
    std::vector<FocusRegion> regions;
    for (const char* name : {"Alfa", "Beta", "Bravo", "Brno", "Česko", "Chile"})
        regions.push_back({QPoint(), QString::fromUtf8(name), {}});
    std::vector<int> order(regions.size());
    std::iota(order.begin(), order.end(), 0);
    int from = -1;
    for (int i = 0; i < static_cast<int>(regions.size()); ++i)
        if (regions[static_cast<std::size_t>(i)].name == QString::fromUtf8(c.from))
            from = i;
    const int to = FocusByLetters(regions, from, QString::fromUtf8(c.typed), order);
    EXPECT_EQ(to < 0 ? QStringLiteral("-") : regions[static_cast<std::size_t>(to)].name, QString::fromUtf8(c.to));
}

INSTANTIATE_TEST_SUITE_P(
    RegionNames, Letters,
    ::testing::Values(LetterCase{"first_of_the_letter", "", "b", "Beta"},
                      LetterCase{"ignoring_case", "Alfa", "B", "Beta"},
                      LetterCase{"the_next_of_the_letter", "Beta", "b", "Bravo"},
                      LetterCase{"round_to_the_start", "Brno", "b", "Beta"},
                      LetterCase{"the_same_letter_again_goes_on", "Bravo", "bb", "Brno"},
                      LetterCase{"more_letters_narrow_down", "Beta", "br", "Bravo"},
                      LetterCase{"more_letters_stay_where_they_match", "Bravo", "bra", "Bravo"},
                      LetterCase{"more_letters_move_on_where_not", "Bravo", "brn", "Brno"},
                      LetterCase{"a_letter_with_an_accent", "Alfa", "č", "Česko"},
                      LetterCase{"no_name_starts_so", "Alfa", "x", "-"},
                      LetterCase{"the_only_one_stays", "Alfa", "a", "Alfa"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(FocusAnnouncement, NamesTheRegionOrOnlyItsPlace)
{
    const FocusMap map = GridFocusMap();
    const int c = IndexOf(map, "C");
    EXPECT_EQ(FocusAnnouncement(map.regions(), c, map.order(false), false), QStringLiteral("C"));
    // C is the fourth by place (T, A, B, C, ...).
    EXPECT_EQ(FocusAnnouncement(map.regions(), c, map.order(true), true), QStringLiteral("území 4 z 8"));
    EXPECT_TRUE(FocusAnnouncement(map.regions(), -1, map.order(false), false).isEmpty());
}

} // namespace
