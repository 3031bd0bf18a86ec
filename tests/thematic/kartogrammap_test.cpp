// The kartogram's map as drawn: every pixel against what it must show, worked out the slow way
// from the pixels around it, on pictures whose areas touch at corners, run to the map's edge or
// are thinner than an outline, with several areas to one region.
#include "paint/arealabels.h"
#include "platform/bitmap.h"
#include "platform/colour.h"
#include "thematic/kartogrammap.h"
#include "thematic/schemes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr TColor Painted = 0x0000FF; // neither silver nor white: no area, drawn context

// '#' white, 'r' painted, anything else silver.
Bitmap Drawn(const std::vector<std::string>& rows)
{
    Bitmap b(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            b.setPixel(x, y, c == '#' ? colours::White : c == 'r' ? Painted : colours::Silver);
        }
    return b;
}

// Silver cut by white lines into cells, with white strokes and painted specks at random across
// them: areas of every shape.
Bitmap Random(unsigned seed, int width, int height)
{
    std::mt19937 random(seed);
    std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x % 9 == 8 || y % 7 == 6)
                rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
    std::uniform_int_distribution<int> xs(0, width - 1), ys(0, height - 1), lengths(1, 12), kinds(0, 9);
    for (int stroke = 0; stroke < width * height / 40; ++stroke) {
        int x = xs(random), y = ys(random);
        const bool across = kinds(random) < 5;
        const char ink = kinds(random) == 0 ? 'r' : '#';
        for (int k = lengths(random); k > 0 && x < width && y < height; --k) {
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = ink;
            (across ? x : y) += 1;
        }
    }
    return Drawn(rows);
}

struct MapCase {
    const char* what;
    Bitmap bitmap;
    int outlinedAtLeast; // regions: the case must test outlines
};
std::ostream& operator<<(std::ostream& os, const MapCase& c) { return os << c.what; }

class KartogramDraw : public ::testing::TestWithParam<MapCase> {};

// Two areas to a region, side by side; the regions' looks cycle through an outlined colour, a
// plain colour, an outlined hatch, a plain hatch and the map as opened; on a map of many regions
// the last lies past the end of the fills.
TEST_P(KartogramDraw, EveryPixelShowsItsRegionsLookAndOutlinesFollowTheRegionsEdges)
{
    const MapCase& c = GetParam();
    const Bitmap& bitmap = c.bitmap;
    const AreaLabels labels(bitmap);
    std::vector<int> regionOfArea(static_cast<std::size_t>(labels.areaCount()) + 1, 0);
    for (std::size_t area = 1; area < regionOfArea.size(); ++area)
        regionOfArea[area] = static_cast<int>((area + 1) / 2);
    const int regions = regionOfArea.back();
    std::vector<RegionFill> fills(static_cast<std::size_t>(regions > 5 ? regions : regions + 1));
    for (int r = 1; r < static_cast<int>(fills.size()); ++r) {
        const TColor colour = 0x102030 * static_cast<TColor>(r % 7 + 1);
        const RegionFill looks[] = {{RegionFill::Kind::Colour, colour, true},
                                    {RegionFill::Kind::Colour, colour, false},
                                    {RegionFill::Kind::Hatched, 0, true},
                                    {RegionFill::Kind::Hatched, 0, false},
                                    {RegionFill::Kind::AsOpened, 0, true}};
        fills[static_cast<std::size_t>(r)] = looks[(r - 1) % 5];
    }
    const KartogramMap map(bitmap, labels, regionOfArea);

    const auto regionAt = [&](int x, int y) { return regionOfArea[static_cast<std::size_t>(labels.areaAt(x, y))]; };
    const auto expected = [&](int x, int y) {
        const int r = regionAt(x, y);
        if (r == 0 || r >= static_cast<int>(fills.size()) || fills[static_cast<std::size_t>(r)].kind == RegionFill::Kind::AsOpened)
            return bitmap.pixel(x, y);
        const RegionFill& f = fills[static_cast<std::size_t>(r)];
        if (f.outlined)
            for (int dy = -KartogramMap::OutlineWidth; dy <= KartogramMap::OutlineWidth; ++dy)
                for (int dx = -KartogramMap::OutlineWidth; dx <= KartogramMap::OutlineWidth; ++dx)
                    if (regionAt(x + dx, y + dy) != r)
                        return KartogramMap::OutlineColour;
        return f.kind == RegionFill::Kind::Hatched ? NoValueHatch.at(x, y) : f.colour;
    };
    const int outlined = static_cast<int>(std::count_if(fills.begin(), fills.end(), [](const RegionFill& f) {
        return f.outlined && f.kind != RegionFill::Kind::AsOpened;
    }));
    EXPECT_GE(outlined, c.outlinedAtLeast) << labels.areaCount() << " areas";
    // Twice: the second drawing takes the edges the first one worked out.
    for (int drawing = 1; drawing <= 2; ++drawing) {
        const Bitmap drawn = map.draw(fills);
        ASSERT_EQ(drawn.width(), bitmap.width());
        ASSERT_EQ(drawn.height(), bitmap.height());
        int wrong = 0;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                if (drawn.pixel(x, y) != expected(x, y) && ++wrong <= 5)
                    ADD_FAILURE() << "drawing " << drawing << ": pixel " << x << "," << y << " is " << std::hex
                                  << drawn.pixel(x, y) << ", not " << expected(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, KartogramDraw,
    ::testing::Values(
        MapCase{"one_area_filling_the_map", Drawn({"........", "........", "........", "........", "........", "........"}), 1},
        MapCase{"thinner_than_an_outline", Drawn({"..#.#...", "..#.#.#.", "#######.", "..#..#..", ".r#..#.."}), 1},
        MapCase{"areas_touching_at_corners", Drawn({"..##..##", "..##..##", "##..##..", "##..##..", "..##..##", "..##..##"}), 2},
        MapCase{"random_strokes_seed_1", Random(1, 60, 40), 8}, MapCase{"random_strokes_seed_2", Random(2, 45, 70), 8},
        MapCase{"random_strokes_seed_3", Random(3, 90, 30), 8}),
    [](const ::testing::TestParamInfo<MapCase>& info) { return std::string(info.param.what); });

TEST(KartogramDraw, KeepsTheResolutionOfTheMapAsOpened)
{
    QImage image = Drawn({"..#..", "..#.."}).image();
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    const Bitmap bitmap(image);
    const AreaLabels labels(bitmap);
    const KartogramMap map(bitmap, labels, {0, 1, 1});
    const Bitmap drawn = map.draw({{}, {RegionFill::Kind::Colour, 0x00FF00, true}});
    EXPECT_EQ(drawn.image().dotsPerMeterX(), 2835);
    EXPECT_EQ(drawn.image().dotsPerMeterY(), 2835);
}

} // namespace
