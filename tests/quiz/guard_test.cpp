// While a quiz has the user's work set aside, commands that reach the main window by other ways
// than their (disabled) menus do nothing to it; what they asked of the totals waits for the
// user's map; a double click answers one question.
#include "quiz/quizfixture.h"

#include "paint/mapfixture.h"

#include "app/regionsearch.h"
#include "paint/history.h"
#include "platform/windows.h"
#include "totals/sdlg.h"

#include <QLineEdit>

using namespace quizfixture;

namespace {

constexpr TColor Green = QuizSession::Right;

TSDlg* TotalWindow(TColor colour)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* total = qobject_cast<TSDlg*>(w); total && total->Panel2Color() == colour && !total->isHidden())
            return total;
    return nullptr;
}

// Enter in the search field queues the region item; a quiz key handled before it starts the quiz.
TEST(QuizGuard, ARegionItemQueuedBeforeTheQuizStartsDoesNothing)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    map.press(map.grid.seed(2, 0)); // the user's own step: C in green
    const std::size_t steps = form.History().undoSteps();
    const QImage userMap = map.bitmap().image().copy();

    form.NajdiOblast();
    auto* search = qobject_cast<RegionSearch*>(QApplication::activePopupWidget());
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search->Edit1, QStringLiteral("B"));
    QTest::keyClick(search->Edit1, Qt::Key_Return); // the item of "B" is now queued
    QTest::keyClick(&form, Qt::Key_1, Qt::ControlModifier);
    ASSERT_TRUE(form.QuizRunning());
    const QImage quizMap = map.bitmap().image().copy();
    QCoreApplication::processEvents();

    EXPECT_TRUE(map.bitmap().image() == quizMap) << "nothing painted on the quiz's map";
    EXPECT_EQ(windows::FindWindow(QStringLiteral("Informace")), nullptr) << "no card tells the answer";
    EXPECT_EQ(form.History().undoSteps(), steps) << "no step of the quiz's map in the user's history";

    form.Ukonitkvz1->trigger();
    EXPECT_TRUE(map.bitmap().image() == userMap);
    form.Zpt1->trigger();
    EXPECT_TRUE(map.wholeCell(2, 0, colours::Silver)) << "the first undo takes back the user's own step";
}

// Every command of the user's work, called while the work is set aside, leaves it alone.
TEST(QuizGuard, EveryCommandOfTheUsersWorkWaitsForIt)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    map.press(map.grid.seed(0, 0));
    map.form->Zpt1->trigger(); // a redo to take
    map.press(map.grid.seed(1, 0));
    map.folder.write(QStringLiteral("Mapa.sav"), "1;255\r\n");
    ASSERT_NE(map.start(form.Najdinamap1), nullptr);
    const QImage quizMap = map.bitmap().image().copy();
    const TColor colour = form.CurrentColor;
    const std::size_t undo = form.History().undoSteps();
    const std::size_t redo = form.History().redoSteps();
    const QStringList before = QDir(map.folder.path()).entryList(QDir::Files);

    paintfixture::ModalCloser closer; // a message box would be a command that went on
    QAction* region = form.SttyRegiony1->actions().value(0);
    ASSERT_NE(region, nullptr);
    form.SttyRegiony1Click(region);
    form.Zelen1Click(form.erven1);
    form.Reset1Click(form.Reset1);
    form.Load1Click(form.Load1);
    form.Save1Click(form.Save1);
    form.Zpt1Click(form.Zpt1);
    form.Znovu1Click(form.Znovu1);
    form.UlozObrazek(map.folder.file(QStringLiteral("obraz.png")));
    form.NajdiOblast();
    form.Souetrozlohy1Click(form.Souetrozlohy1);
    form.Souetobyvatel1Click(form.Souetobyvatel1);
    form.podleClick(form.Rozloha1);
    QCoreApplication::processEvents();

    EXPECT_TRUE(map.bitmap().image() == quizMap);
    EXPECT_EQ(form.CurrentColor, colour);
    EXPECT_EQ(form.History().undoSteps(), undo);
    EXPECT_EQ(form.History().redoSteps(), redo);
    EXPECT_EQ(QDir(map.folder.path()).entryList(QDir::Files), before) << "nothing saved";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no search field";
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(w == &form || w == form.Quiz()->window() || !w->isVisible() || w->windowType() == Qt::ToolTip)
            << "a window shows: " << w->windowTitle().toStdString();
    EXPECT_TRUE(closer.seen().empty()) << closer.seen().front().title.toStdString();
    form.Ukonitkvz1->trigger();
}

// What a press or an undo asked of a total window before the quiz had its events run is answered
// once the user's map is back; a window that was not asked keeps its figure.
struct DeferredCase {
    const char* what;
    std::function<void(QuizMapFixture&)> prepare; // runs with its events
    std::function<void(QuizMapFixture&)> change;  // changes green; leaves events pending
    bool greenAfter;                              // C green after the quiz
};
std::ostream& operator<<(std::ostream& os, const DeferredCase& c) { return os << c.what; }

class QuizGuardTotals : public ::testing::TestWithParam<DeferredCase> {};

TEST_P(QuizGuardTotals, RequestsMadeBeforeTheQuizAreAnsweredAfterIt)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    const TColor userGreen = form.CurrentColor;
    map.press(map.grid.seed(0, 0)); // A (100 and its piece) green
    form.Souetrozlohy1->trigger();
    form.Zelen1Click(form.erven1);
    const TColor userRed = form.CurrentColor;
    map.press(map.grid.seed(3, 0)); // D red
    form.Souetrozlohy1->trigger();
    form.Zelen1Click(form.Zelen1);
    GetParam().prepare(map);
    QCoreApplication::processEvents();
    TSDlg* green = TotalWindow(userGreen);
    TSDlg* red = TotalWindow(userRed);
    ASSERT_TRUE(green && red);
    const std::string greenBefore = green->label1Text();
    const std::string redBefore = red->label1Text();

    GetParam().change(map);
    form.Najdinamap1->trigger(); // before the events of the change run
    ASSERT_TRUE(form.QuizRunning());
    QCoreApplication::processEvents();
    form.Ukonitkvz1->trigger();
    QCoreApplication::processEvents();

    ASSERT_EQ(map.wholeCell(2, 0, userGreen), GetParam().greenAfter);
    EXPECT_NE(green->label1Text(), greenBefore) << "the green figure follows the change";
    const std::string expected = GetParam().greenAfter ? "400" : "100";
    EXPECT_NE(green->label1Text().find(expected), std::string::npos) << green->label1Text();
    EXPECT_EQ(red->label1Text(), redBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuizGuardTotals,
    ::testing::Values(DeferredCase{"press", [](QuizMapFixture&) {},
                                   [](QuizMapFixture& m) { m.press(m.grid.seed(2, 0)); }, true},
                      DeferredCase{"undo", [](QuizMapFixture& m) { m.press(m.grid.seed(2, 0)); },
                                   [](QuizMapFixture& m) { m.form->Zpt1->trigger(); }, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(QuizGuard, ADoubleClickAnswersOneQuestion)
{
    QuizMapFixture map;
    map.open();
    QuizSession* quiz = map.start(map.form->Najdinamap1);
    ASSERT_NE(quiz, nullptr);
    const int answer = quiz->question()->answer;
    // Through the window, as the window system delivers it: the second press comes as a double click.
    QTest::mouseDClick(map.form->windowHandle(), Qt::LeftButton, {},
                       map.form->Image1()->mapTo(map.form.get(), map.seedOf(answer)));
    EXPECT_EQ(quiz->questionIndex(), 1u);
    EXPECT_EQ(quiz->rightAnswers(), 1);
    const QPoint seed = map.seedOf(answer);
    EXPECT_EQ(map.at(seed), Green) << "the second press is no wrong try on the next question";
    map.form->Ukonitkvz1->trigger();
}

} // namespace
