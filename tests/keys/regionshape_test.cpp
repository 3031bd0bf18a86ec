#include "keys/focusgrid.h"
#include "keys/regionshape.h"

#include <gtest/gtest.h>

using namespace focusgrid;

namespace {

Mask FromRows(const std::vector<std::string>& rows)
{
    Mask m(QSize(static_cast<int>(rows.front().size()), static_cast<int>(rows.size())));
    for (int y = 0; y < m.size.height(); ++y)
        for (int x = 0; x < m.size.width(); ++x)
            if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#')
                m.set(x, y);
    return m;
}

std::vector<std::string> Rows(const Mask& m)
{
    std::vector<std::string> out;
    for (int y = 0; y < m.size.height(); ++y) {
        std::string row;
        for (int x = 0; x < m.size.width(); ++x)
            row += m.at(x, y) ? '#' : '.';
        out.push_back(row);
    }
    return out;
}

TEST(RegionShape, ClosingFillsTheLineBetweenTwoAreasOfARegionOnly)
{
    const Mask two = FromRows({"##.##....", "##.##....", "##.##....", ".........", "........#"});
    EXPECT_EQ(Rows(Closed(two, 2)), (std::vector<std::string>{"#####....", "#####....", "#####....", ".........",
                                                               "........#"}));
}

TEST(RegionShape, DilationAndErosionAreSquares)
{
    const Mask dot = FromRows({".....", ".....", "..#..", ".....", "....."});
    EXPECT_EQ(Rows(Dilated(dot, 1)), (std::vector<std::string>{".....", ".###.", ".###.", ".###.", "....."}));
    EXPECT_EQ(Rows(Eroded(Dilated(dot, 1), 1)), Rows(dot));
    // Beyond the mask is nothing: a full mask erodes from its edges.
    const Mask full = FromRows({"###", "###", "###"});
    EXPECT_EQ(Rows(Eroded(full, 1)), (std::vector<std::string>{"...", ".#.", "..."}));
}

TEST(RegionShape, TheRingIsDarkNextToTheRegionAndLightBeyond)
{
    Mask inside(QSize(11, 11));
    inside.set(5, 5);
    const QImage ring = FocusRing(inside);
    EXPECT_EQ(qAlpha(ring.pixel(5, 5)), 0) << "the region itself shows through";
    for (int d = 1; d <= RingWidth - 1; ++d) {
        EXPECT_EQ(ring.pixel(5 + d, 5), RingDark) << d;
        EXPECT_EQ(ring.pixel(5 - d, 5 - d), RingDark) << d;
    }
    EXPECT_EQ(ring.pixel(5 + RingWidth, 5), RingLight);
    EXPECT_EQ(qAlpha(ring.pixel(5 + RingWidth + 1, 5)), 0);
}

TEST(RegionShape, ARegionsShapeHoldsAllItsAreasAndNoOther)
{
    const FocusMap map = GridFocusMap();
    const quizfixture::Grid g;
    const FocusMap::Shape a = map.shape(IndexOf(map, "A"));
    const auto inA = [&](QPoint p) {
        return a.area.contains(p) && a.mask.at(p.x() - a.area.left(), p.y() - a.area.top());
    };
    EXPECT_TRUE(inA(g.seed(0, 0)));
    EXPECT_TRUE(inA(g.seed(3, 1))) << "its further piece";
    EXPECT_FALSE(inA(g.seed(1, 0)));
    EXPECT_FALSE(inA(g.seed(3, 0)));
    EXPECT_FALSE(inA(g.seed(2, 1)));
    const FocusMap::Shape b = map.shape(IndexOf(map, "B"));
    EXPECT_EQ(b.area, QRect(12, 1, 10, 10));
}

} // namespace
