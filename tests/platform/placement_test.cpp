// Where a window goes beside another: beside it where the screen has room, on the other side
// else, over a corner of what it shows last, and always inside the screen's available area.
#include "platform/placement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A quiz window of 300 x 260 client pixels in the fixed frame model.
constexpr QSize Window(306, 289);

struct PlaceCase {
    const char* what;
    QRect area;   // the screen's available area
    QRect beside; // the outer rectangle of the window to stand beside
    QRect cover;  // the part of it that shows the map
    QSize window;
    QPoint expected;
};
std::ostream& operator<<(std::ostream& os, const PlaceCase& c) { return os << c.what; }

class PlaceBesideTable : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceBesideTable, LiesWhereExpectedAndInsideTheArea)
{
    const PlaceCase& c = GetParam();
    const QPoint at = PlaceBeside(c.beside, c.cover, c.window, c.area);
    EXPECT_EQ(at, c.expected) << at.x() << "," << at.y();
    const QRect placed(at, c.window);
    if (c.window.width() <= c.area.width() && c.window.height() <= c.area.height())
        EXPECT_TRUE(c.area.contains(placed));
    else
        EXPECT_TRUE(c.area.contains(at)) << "a window larger than the area keeps its top-left corner in it";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceBesideTable,
    ::testing::Values(
        // The window at its place at start-up, a small map: to its right, 8 pixels past its edge.
        PlaceCase{"small_map_right_side", {0, 0, 1920, 1050}, {8, 50, 589, 472}, {11, 99, 583, 423}, Window, {604, 50}},
        // A map almost as wide as a 1366 x 768 screen: no room on either side.
        PlaceCase{"wide_map_on_1366x768_over_the_corner", {0, 0, 1366, 728}, {8, 50, 1206, 649}, {11, 99, 1200, 600},
                  Window, {905, 99}},
        // A window capped to a 1920 x 1080 screen, its map scrolled inside it.
        PlaceCase{"window_capped_to_1920x1080_over_the_corner", {0, 0, 1920, 1050}, {0, 0, 1920, 1050},
                  {3, 49, 1897, 978}, Window, {1594, 49}},
        PlaceCase{"map_at_the_left_edge_right_side", {0, 0, 1920, 1050}, {0, 50, 806, 500}, {3, 99, 800, 451}, Window,
                  {813, 50}},
        PlaceCase{"map_at_the_right_edge_left_side", {0, 0, 1920, 1050}, {1000, 100, 900, 500}, {1003, 149, 894, 451},
                  Window, {687, 100}},
        PlaceCase{"room_to_the_pixel_on_the_right", {0, 0, 1313, 1050}, {0, 0, 1000, 500}, {3, 49, 994, 451}, Window,
                  {1007, 0}},
        PlaceCase{"a_pixel_short_on_the_right_left_side", {0, 0, 1312, 1050}, {400, 0, 600, 500}, {403, 49, 594, 451},
                  Window, {87, 0}},
        PlaceCase{"low_on_the_screen_moves_up", {0, 0, 1920, 1050}, {8, 900, 600, 149}, {11, 949, 594, 100}, Window,
                  {615, 761}},
        PlaceCase{"window_partly_above_the_screen_moves_down", {0, 0, 1920, 1050}, {8, -40, 600, 400},
                  {11, 9, 594, 351}, Window, {615, 0}},
        PlaceCase{"taller_than_the_screen_keeps_its_top_left_corner", {0, 0, 800, 600}, {0, 0, 300, 300},
                  {3, 49, 294, 251}, QSize(306, 700), {307, 0}},
        PlaceCase{"corner_past_the_area_held_inside", {0, 0, 1366, 728}, {0, 0, 1366, 728}, {3, 49, 2000, 1500}, Window,
                  {1060, 49}},
        // A second screen to the right of the first: the area does not start at 0.
        PlaceCase{"second_screen_over_the_corner", {1920, 0, 1280, 1024}, {1930, 50, 1000, 600},
                  {1933, 99, 994, 548}, Window, {2621, 99}},
        PlaceCase{"second_screen_left_side_stays_on_it", {1920, 0, 1280, 1024}, {2500, 50, 690, 400},
                  {2503, 99, 684, 351}, Window, {2187, 50}}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
