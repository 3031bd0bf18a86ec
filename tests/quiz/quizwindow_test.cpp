// Where the quiz window opens: beside the main window where the screen has room, over a corner
// of the map where it has none, and always inside the screen's available area. The maps are
// made to the size of the test's own screen.
#include "quiz/quizfixture.h"

#include <QScreen>

#include <string>

using namespace quizfixture;

namespace {

constexpr QSize Frame(6, 29); // the fixed frame model

struct WindowCase {
    const char* what;
    bool wideMap;     // nearly as wide as the area, else the small grid
    bool atRightEdge; // the main window moved against the area's right edge
    enum class Side { Right, Left, OverTheMap } side;
};
std::ostream& operator<<(std::ostream& os, const WindowCase& c) { return os << c.what; }

class QuizWindowPlace : public ::testing::TestWithParam<WindowCase> {};

TEST_P(QuizWindowPlace, OpensInsideTheAvailableArea)
{
    const WindowCase& c = GetParam();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Grid grid;
    if (c.wideMap)
        grid.columns = (area.width() - 60) / 11;
    QuizMapFixture map;
    map.open(grid);
    if (c.atRightEdge)
        map.form->move(area.right() + 1 - map.form->width() - Frame.width(), map.form->y());
    QCoreApplication::processEvents();
    ASSERT_FALSE(map.form->MapScrolls());
    QuizSession* quiz = map.start(map.form->Najdinamap1);
    ASSERT_NE(quiz, nullptr);
    TQuizForm* window = quiz->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    EXPECT_EQ(map.form->ScreenArea(), area);
    const QRect outer(window->pos(), window->size() + Frame);
    EXPECT_TRUE(area.contains(outer)) << "quiz window " << outer.x() << "," << outer.y() << " " << outer.width()
                                      << "x" << outer.height() << " in " << area.width() << "x" << area.height();
    EXPECT_TRUE(area.contains(window->frameGeometry()));
    const QRect main(map.form->pos(), map.form->size() + Frame);
    const QRect shown(map.form->Image1()->mapToGlobal(QPoint(0, 0)), map.form->Image1()->size());
    switch (c.side) {
    case WindowCase::Side::Right:
        EXPECT_GT(outer.left(), main.right()) << "beside the main window, on its right";
        break;
    case WindowCase::Side::Left:
        EXPECT_LT(outer.right(), main.left()) << "beside the main window, on its left";
        break;
    case WindowCase::Side::OverTheMap:
        EXPECT_TRUE(shown.intersects(outer)) << "over the map";
        EXPECT_LE(outer.right(), shown.right() + 1) << "at its right-hand corner";
        break;
    }
    map.form->Ukonitkvz1->trigger();
}

INSTANTIATE_TEST_SUITE_P(
    Places, QuizWindowPlace,
    ::testing::Values(WindowCase{"small_map_right_side", false, false, WindowCase::Side::Right},
                      WindowCase{"map_nearly_as_wide_as_the_screen_over_its_corner", true, false,
                                 WindowCase::Side::OverTheMap},
                      WindowCase{"window_at_the_right_edge_left_side", false, true, WindowCase::Side::Left}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
