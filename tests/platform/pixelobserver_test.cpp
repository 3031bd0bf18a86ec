#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr TColor Orange = 0x0080FF;

// Notes every reported pixel with its colours before and after.
class Recorder final : public PixelObserver {
public:
    void pixelsChanged(int y, int x1, int x2, TColor before, TColor after) override
    {
        ++reports;
        for (int x = x1; x <= x2; ++x) {
            const auto [it, fresh] = pixels.emplace(std::pair{x, y}, std::pair{before, after});
            if (!fresh)
                ++twice;
        }
    }
    std::map<std::pair<int, int>, std::pair<TColor, TColor>> pixels;
    int reports = 0;
    int twice = 0;
};

// What changed between two pictures of the same size, pixel by pixel.
std::map<std::pair<int, int>, std::pair<TColor, TColor>> Changed(const Bitmap& before, const Bitmap& after)
{
    std::map<std::pair<int, int>, std::pair<TColor, TColor>> out;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                out[{x, y}] = {before.pixel(x, y), after.pixel(x, y)};
    return out;
}

TEST(PixelObserver, AFillReportsEveryPixelItChangedOnceOnRandomMazes)
{
    std::mt19937 random(7301);
    for (int round = 0; round < 200; ++round) {
        const int w = 1 + int(random() % 40);
        const int h = 1 + int(random() % 40);
        Bitmap maze(w, h, colours::Silver);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (random() % 100 < 35)
                    maze.setPixel(x, y, colours::White);
        const Bitmap before = maze;
        Recorder recorder;
        maze.setObserver(&recorder);
        maze.floodFill(int(random() % unsigned(w)), int(random() % unsigned(h)), colours::Silver, Orange);
        ASSERT_EQ(recorder.pixels, Changed(before, maze)) << "round " << round;
        ASSERT_EQ(recorder.twice, 0) << "round " << round;
    }
}

TEST(PixelObserver, SetPixelReportsAChangeAndNothingElse)
{
    Bitmap b(3, 2, colours::Silver);
    Recorder recorder;
    b.setObserver(&recorder);
    b.setPixel(1, 1, Orange);
    b.setPixel(2, 0, colours::Silver); // no change
    b.setPixel(5, 5, Orange);          // outside
    b.setPixel(0, 0, colours::Invalid); // no colour
    b.floodFill(0, 0, colours::Silver, colours::Silver);
    const std::map<std::pair<int, int>, std::pair<TColor, TColor>> expected{{{1, 1}, {colours::Silver, Orange}}};
    EXPECT_EQ(recorder.pixels, expected);
    EXPECT_EQ(recorder.reports, 1);
}

TEST(PixelObserver, SetRunPaintsWithinTheBitmapAndReportsPieceByPiece)
{
    struct Case {
        const char* what;
        int y, x1, x2;
        std::vector<TColor> after; // row 1, pixels 0 to 5
        int reports;
    };
    // Row 1 is silver, silver, orange, silver, white, white before every case.
    constexpr TColor S = colours::Silver, W = colours::White, O = Orange;
    const Case cases[] = {
        {"pieces of three colours", 1, 0, 5, {O, O, O, O, O, O}, 3},
        {"clipped at both ends", 1, -4, 9, {O, O, O, O, O, O}, 3},
        {"one pixel", 1, 3, 3, {S, S, O, O, W, W}, 1},
        {"already the colour", 1, 2, 2, {S, S, O, S, W, W}, 0},
        {"row outside", 7, 0, 5, {S, S, O, S, W, W}, 0},
        {"empty run", 1, 4, 3, {S, S, O, S, W, W}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool watched : {true, false}) {
            Bitmap b(6, 2, colours::Silver);
            b.setPixel(2, 1, O);
            b.setPixel(4, 1, W);
            b.setPixel(5, 1, W);
            const Bitmap before = b;
            Recorder recorder;
            if (watched)
                b.setObserver(&recorder);
            b.setRun(c.y, c.x1, c.x2, O);
            std::vector<TColor> row;
            for (int x = 0; x < 6; ++x)
                row.push_back(b.pixel(x, 1));
            EXPECT_EQ(row, c.after);
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(b.pixel(x, 0), colours::Silver);
            if (watched) {
                EXPECT_EQ(recorder.pixels, Changed(before, b));
                EXPECT_EQ(recorder.reports, c.reports);
            }
        }
    }
    Bitmap b(2, 1, colours::Silver);
    b.setRun(0, 0, 1, colours::Invalid);
    EXPECT_EQ(b.pixel(0, 0), colours::Silver) << "no colour never reaches the pixels";
}

TEST(PixelObserver, StaysWithTheBitmapItWatches)
{
    Recorder recorder;
    Bitmap watched(4, 4, colours::Silver);
    watched.setObserver(&recorder);

    Bitmap copy = watched;
    EXPECT_EQ(copy.observer(), nullptr) << "a copy is not watched";
    copy.floodFill(0, 0, colours::Silver, Orange);
    EXPECT_EQ(recorder.reports, 0);

    // A whole new picture is no change of pixels: the watch ends rather than miss it silently.
    watched = Bitmap(4, 4, colours::White);
    EXPECT_EQ(watched.observer(), nullptr);
    watched.setObserver(&recorder);
    watched = copy;
    EXPECT_EQ(watched.observer(), nullptr);
    watched.floodFill(0, 0, Orange, colours::Silver);
    EXPECT_EQ(recorder.reports, 0);
}

} // namespace
