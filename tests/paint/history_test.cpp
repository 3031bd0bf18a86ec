// The painting history without a window: what a step keeps, how undo and redo put the pixels
// back, and the bounds of the history.
#include "paint/history.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr TColor Green = 0x008000;
constexpr TColor Red = 0x0000FF;

// '.' silver, '#' white, 'g' green, 'r' red, 'm' the marker.
Bitmap Draw(const std::vector<std::string>& rows)
{
    Bitmap b(int(rows.front().size()), int(rows.size()));
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const char c = rows[size_t(y)][size_t(x)];
            b.setPixel(x, y, c == '.' ? colours::Silver : c == 'g' ? Green : c == 'r' ? Red
                             : c == 'm' ? colours::Marker : colours::White);
        }
    return b;
}

struct Fill {
    int x, y;
    TColor surface, fill;
};

struct NetCase {
    const char* what;
    std::vector<std::string> picture;
    std::vector<Fill> fills;
    std::vector<PaintRun> runs; // what the step keeps
};

void PrintTo(const NetCase& c, std::ostream* out)
{
    *out << c.what;
}

class StepNetting : public ::testing::TestWithParam<NetCase> {};

TEST_P(StepNetting, KeepsEachChangedPixelWithItsFirstAndLastColour)
{
    const NetCase& c = GetParam();
    Bitmap bitmap = Draw(c.picture);
    const Bitmap before = bitmap;
    PaintHistory history;
    {
        PaintingStep step(history, bitmap);
        for (const Fill& f : c.fills)
            bitmap.floodFill(f.x, f.y, f.surface, f.fill);
    }
    const std::optional<PaintChange> compared = ChangeBetween(before, bitmap);
    ASSERT_TRUE(compared);
    EXPECT_EQ(compared->runs, c.runs) << "the pictures compared whole";
    if (c.runs.empty()) {
        EXPECT_FALSE(history.canUndo()) << "a step that changed nothing is no step";
        return;
    }
    ASSERT_EQ(history.undoSteps(), 1u);
    EXPECT_EQ(history.bytes(), sizeof(PaintChange) + c.runs.size() * sizeof(PaintRun)) << "as few runs as that";
    EXPECT_EQ(bitmap.observer(), nullptr) << "the step no longer watches";
    Bitmap undone = bitmap;
    ASSERT_TRUE(history.undo(undone));
    EXPECT_EQ(undone.image(), before.image());
    ASSERT_TRUE(history.redo(undone));
    EXPECT_EQ(undone.image(), bitmap.image());
}

constexpr TColor S = colours::Silver;
constexpr TColor M = colours::Marker;

INSTANTIATE_TEST_SUITE_P(
    Steps, StepNetting,
    ::testing::Values(
        NetCase{"one_fill", {"..#.", "..#."}, {{0, 0, S, Green}}, {{0, 0, 2, S, Green}, {1, 0, 2, S, Green}}},
        NetCase{"marker_then_final_colour",
                {"..#.", "..#."},
                {{0, 0, S, M}, {0, 0, M, Green}},
                {{0, 0, 2, S, Green}, {1, 0, 2, S, Green}}},
        NetCase{"painted_and_cleared_again", {"..#.", "..#."}, {{0, 0, S, Green}, {0, 0, Green, S}}, {}},
        NetCase{"marker_given_back_after_a_failure", {"...."}, {{1, 0, S, M}, {1, 0, M, S}}, {}},
        NetCase{"two_areas_one_row", {"..#.."}, {{0, 0, S, Green}, {4, 0, S, Red}},
                {{0, 0, 2, S, Green}, {0, 3, 2, S, Red}}},
        NetCase{"neighbours_that_had_other_colours_stay_apart",
                {"..r.."},
                {{0, 0, S, Green}, {2, 0, Red, Green}, {4, 0, S, Green}},
                {{0, 0, 2, S, Green}, {0, 2, 1, Red, Green}, {0, 3, 2, S, Green}}},
        NetCase{"a_region_cleared_its_part_painted",
                {"gg#..", "gg#.."},
                {{0, 0, Green, M}, {3, 0, S, Green}, {0, 0, M, S}},
                {{0, 0, 2, Green, S}, {0, 3, 2, S, Green}, {1, 0, 2, Green, S}, {1, 3, 2, S, Green}}},
        NetCase{"nothing_to_fill", {"##"}, {{0, 0, S, Green}}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

// Fills on random pictures, several per step, some undoing others: the step collected from the
// fills must be what comparing the pictures gives.
TEST(StepNetting, AgreesWithComparingThePicturesOnRandomFills)
{
    std::mt19937 random(1331);
    const TColor palette[] = {colours::Silver, Green, Red, colours::Marker};
    for (int round = 0; round < 300; ++round) {
        const int w = 1 + int(random() % 30);
        const int h = 1 + int(random() % 20);
        Bitmap bitmap(w, h, colours::Silver);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned pick = random() % 10;
                bitmap.setPixel(x, y, pick < 3 ? colours::White : palette[pick % 3]);
            }
        const Bitmap before = bitmap;
        PaintHistory history;
        {
            PaintingStep step(history, bitmap);
            const int fills = 1 + int(random() % 6);
            for (int i = 0; i < fills; ++i) {
                const int x = int(random() % unsigned(w));
                const int y = int(random() % unsigned(h));
                bitmap.floodFill(x, y, bitmap.pixel(x, y), palette[random() % 4]);
            }
        }
        const PaintChange compared = *ChangeBetween(before, bitmap);
        if (compared.empty()) {
            ASSERT_FALSE(history.canUndo()) << "round " << round;
            continue;
        }
        Bitmap undone = bitmap;
        ASSERT_TRUE(history.undo(undone));
        ASSERT_EQ(undone.image(), before.image()) << "round " << round;
        PaintHistory comparedHistory;
        comparedHistory.record(compared);
        ASSERT_EQ(history.bytes(), comparedHistory.bytes()) << "as few runs as comparing gives, round " << round;
    }
}

TEST(PaintingStep, KeepsWhatChangedInProportionToIt)
{
    // A 40 x 30 area painted on a 2000 x 1000 map: one run a row, not a copy of the map.
    Bitmap map(2000, 1000, colours::White);
    for (int y = 100; y < 130; ++y)
        for (int x = 500; x < 540; ++x)
            map.setPixel(x, y, colours::Silver);
    PaintHistory history;
    {
        PaintingStep step(history, map);
        map.floodFill(510, 110, colours::Silver, colours::Marker);
        map.floodFill(510, 110, colours::Marker, Green);
    }
    EXPECT_EQ(history.bytes(), sizeof(PaintChange) + 30 * sizeof(PaintRun));
}

TEST(PaintingStep, AFailureKeepsWhatWasPaintedUntilThen)
{
    Bitmap bitmap = Draw({"..#..#.."});
    const Bitmap before = bitmap;
    PaintHistory history;
    try {
        PaintingStep step(history, bitmap);
        bitmap.floodFill(0, 0, S, Green);
        throw std::runtime_error("the table went away");
    } catch (const std::runtime_error&) {
    }
    ASSERT_TRUE(history.canUndo());
    ASSERT_TRUE(history.undo(bitmap));
    EXPECT_EQ(bitmap.image(), before.image());
}

TEST(PaintingStep, AStepInsideAStepBelongsToTheOuterOne)
{
    Bitmap bitmap = Draw({"..#..#.."});
    PaintHistory history;
    {
        PaintingStep outer(history, bitmap);
        bitmap.floodFill(0, 0, S, Green);
        {
            PaintingStep inner(history, bitmap);
            bitmap.floodFill(3, 0, S, Green);
        }
        EXPECT_FALSE(history.canUndo());
        EXPECT_FALSE(history.undo(bitmap)) << "no undo while a step runs";
        bitmap.floodFill(6, 0, S, Red);
    }
    EXPECT_EQ(history.undoSteps(), 1u);
    ASSERT_TRUE(history.undo(bitmap));
    EXPECT_EQ(bitmap.image(), Draw({"..#..#.."}).image());
}

TEST(PaintingStep, WholePictureStepComparesThePictures)
{
    Bitmap bitmap = Draw({"gg#rr", "..#.."});
    PaintHistory history;
    {
        PaintingStep step(history, bitmap, PaintingStep::Kind::WholePicture);
        bitmap = Draw({"..#..", "..#.."});
    }
    ASSERT_EQ(history.undoSteps(), 1u);
    ASSERT_TRUE(history.undo(bitmap));
    EXPECT_EQ(bitmap.image(), Draw({"gg#rr", "..#.."}).image());
}

TEST(PaintingStep, APictureNoChangeDescribesEndsTheHistory)
{
    struct Case {
        const char* what;
        PaintingStep::Kind kind;
        std::vector<std::string> replacement;
    };
    const Case cases[] = {
        {"whole picture of another size", PaintingStep::Kind::WholePicture, {"...", "..."}},
        {"fills step whose picture was replaced", PaintingStep::Kind::Fills, {"..#..", "..#.."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bitmap bitmap = Draw({"..#..", "..#.."});
        PaintHistory history;
        {
            PaintingStep step(history, bitmap);
            bitmap.floodFill(0, 0, S, Green);
        }
        ASSERT_TRUE(history.canUndo());
        {
            PaintingStep step(history, bitmap, c.kind);
            bitmap = Draw(c.replacement);
        }
        EXPECT_FALSE(history.canUndo());
        EXPECT_FALSE(history.canRedo());
    }
}

// Steps of known sizes: each paints one more pixel of a row.
PaintChange StepOfRuns(int runs)
{
    PaintChange change;
    for (int i = 0; i < runs; ++i)
        change.runs.push_back({i, 0, 1, S, Green});
    return change;
}

TEST(PaintHistory, UndoAndRedoMoveOneStepAtATime)
{
    Bitmap bitmap(3, 1, S);
    PaintHistory history;
    int told = 0;
    history.changed = [&told] { ++told; };
    const auto step = [&](int x, TColor colour) {
        PaintingStep s(history, bitmap);
        bitmap.setPixel(x, 0, colour);
    };
    const auto colours = [&] {
        return std::vector<TColor>{bitmap.pixel(0, 0), bitmap.pixel(1, 0), bitmap.pixel(2, 0)};
    };
    step(0, Green);
    step(1, Red);
    EXPECT_EQ(told, 2);
    ASSERT_TRUE(history.undo(bitmap));
    EXPECT_EQ(colours(), (std::vector<TColor>{Green, S, S}));
    EXPECT_TRUE(history.canUndo());
    EXPECT_TRUE(history.canRedo());

    step(2, S); // changes nothing: no step, and redo stays
    EXPECT_TRUE(history.canRedo());
    EXPECT_EQ(told, 3);

    step(2, Red); // a new step: what could be redone is gone
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.redo(bitmap));
    EXPECT_EQ(history.undoSteps(), 2u);
    ASSERT_TRUE(history.undo(bitmap));
    ASSERT_TRUE(history.undo(bitmap));
    EXPECT_FALSE(history.undo(bitmap));
    EXPECT_EQ(colours(), (std::vector<TColor>(3, S)));
    ASSERT_TRUE(history.redo(bitmap));
    ASSERT_TRUE(history.redo(bitmap));
    EXPECT_EQ(colours(), (std::vector<TColor>{Green, S, Red}));

    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.bytes(), 0u);
}

TEST(PaintHistory, TheOldestStepsGoWhenTheLimitIsReached)
{
    const std::size_t stepBytes = StepOfRuns(10).bytes();
    struct Case {
        const char* what;
        std::size_t limit;
        int steps;
        std::size_t kept;
    };
    const Case cases[] = {
        {"all fit", 5 * stepBytes, 5, 5},
        {"one too many", 5 * stepBytes, 6, 5},
        {"many too many", 5 * stepBytes, 300, 5},
        {"limit between steps", 5 * stepBytes - 1, 6, 4},
        {"a step larger than the limit", stepBytes - 1, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PaintHistory history(c.limit);
        for (int i = 0; i < c.steps; ++i)
            history.record(StepOfRuns(10));
        EXPECT_EQ(history.undoSteps(), c.kept);
        EXPECT_EQ(history.bytes(), c.kept * stepBytes);
        EXPECT_LE(history.bytes(), c.limit);
    }
}

TEST(PaintHistory, TheDefaultKeepsAtLeastTwoHundredLargeSteps)
{
    // 200 steps of a region of 1000 rows each, in two colours a row: far within 64 MB.
    PaintHistory history;
    EXPECT_EQ(history.byteLimit(), std::size_t(64) << 20);
    for (int i = 0; i < 200; ++i)
        history.record(StepOfRuns(2000));
    EXPECT_EQ(history.undoSteps(), 200u);
}

} // namespace
