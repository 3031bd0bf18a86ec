#include "paint/snap.h"

#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

constexpr TColor Silver = colours::Silver;
constexpr TColor Current = 0x00FFFF;
constexpr TColor Other = 0x0000FF;

struct Candidate {
    int dx;
    int dy;
    TColor colour;
};

struct SnapCase {
    const char* what;
    std::vector<Candidate> around; // pixels set relative to the press; the rest is white
    QPoint expected;               // relative to the press
};
std::ostream& operator<<(std::ostream& os, const SnapCase& c) { return os << c.what; }

class BorderSnap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(BorderSnap, TakesTheNearestCandidateFirstVisitedOnTies)
{
    const SnapCase& c = GetParam();
    Bitmap bitmap(40, 40, colours::White);
    const QPoint press(20, 20);
    for (const Candidate& p : c.around)
        bitmap.setPixel(press.x() + p.dx, press.y() + p.dy, p.colour);
    EXPECT_EQ(SnapToRegion(bitmap, press, Current), press + c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BorderSnap,
    ::testing::Values(
        // Same distance: the silver pixel's column comes first.
        SnapCase{"tie_left_silver_right_current", {{-3, 0, Silver}, {3, 0, Current}}, {-3, 0}},
        SnapCase{"tie_left_current_right_silver", {{-3, 0, Current}, {3, 0, Silver}}, {-3, 0}},
        // Same distance 2: (c - 1, r + 1) lies in an earlier column than (c, r - 2).
        SnapCase{"tie_earlier_column_wins", {{0, -2, Silver}, {-1, 1, Silver}}, {-1, 1}},
        // Same column, same distance: the upper one is visited first.
        SnapCase{"tie_same_column_upper_wins", {{2, 1, Silver}, {2, -1, Silver}}, {2, -1}},
        SnapCase{"nearer_later_replaces", {{-5, 0, Silver}, {1, 1, Current}}, {1, 1}},
        SnapCase{"corner_of_the_window", {{5, 5, Silver}}, {5, 5}},
        SnapCase{"outside_the_window", {{6, 0, Silver}, {0, -6, Silver}}, {0, 0}},
        SnapCase{"other_colours_are_no_candidates", {{1, 0, Other}, {0, 1, colours::Marker}}, {0, 0}},
        SnapCase{"nothing_around", {}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(BorderSnapOnlyOnWhite, AnyOtherPixelStays)
{
    Bitmap bitmap(20, 20, Other);
    bitmap.setPixel(11, 10, Silver);
    EXPECT_EQ(SnapToRegion(bitmap, QPoint(10, 10), Current), QPoint(10, 10));
    // Outside the bitmap the pixel reads as invalid, not white.
    EXPECT_EQ(SnapToRegion(bitmap, QPoint(-2, 10), Current), QPoint(-2, 10));
}

TEST(BorderSnapOnlyOnWhite, NearTheEdgeOnlyPixelsInsideCount)
{
    Bitmap bitmap(10, 10, colours::White);
    bitmap.setPixel(9, 4, Silver);
    EXPECT_EQ(SnapToRegion(bitmap, QPoint(9, 0), Current), QPoint(9, 4));
    EXPECT_EQ(SnapToRegion(bitmap, QPoint(0, 0), Current), QPoint(0, 0));
}

TEST(BitmapCoordinate, RoundsHalvesToEven)
{
    struct Row {
        int widget;
        double zoom;
        int expected;
    };
    const Row rows[] = {{15, 1.5, 10}, {16, 1.5, 11}, {5, 2.0, 2}, {7, 2.0, 4}, {-5, 2.0, -2},
                        {3, 1.0, 3}, {INT_MAX, 0.1, INT_MAX}, {INT_MIN, 0.1, INT_MIN}};
    for (const Row& r : rows)
        EXPECT_EQ(BitmapCoordinate(r.widget, r.zoom), r.expected) << r.widget << " / " << r.zoom;
}

} // namespace
