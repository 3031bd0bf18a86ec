// The user's work through a quiz: painting, undo history, current colour and record, open windows
// set aside and put back byte for byte, however the quiz ends; and what is out of reach meanwhile.
#include "quiz/quizfixture.h"
#include "quiz/userwork.h"

#include "paint/history.h"
#include "platform/windows.h"

#include <QPushButton>

#include <functional>

using namespace quizfixture;

namespace {

constexpr TColor Red = 0x0000FF;

struct EndCase {
    const char* what;
    std::function<void(QuizMapFixture&)> end;
};
std::ostream& operator<<(std::ostream& os, const EndCase& c) { return os << c.what; }

class QuizEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(QuizEnd, PutsTheUserWorkBackByteForByte)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    PaintSomething(map);
    const Work before = WorkOf(form);
    ASSERT_EQ(before.windows.size(), 2) << before.windows.join(QStringLiteral("; ")).toStdString();

    QuizSession* quiz = map.start(form.Najdinamap1);
    ASSERT_NE(quiz, nullptr);
    // The quiz plays on the map as opened; the user's windows wait hidden.
    EXPECT_TRUE(map.wholeCell(0, 0, colours::Silver));
    EXPECT_TRUE(map.wholeCell(1, 0, colours::Silver));
    EXPECT_EQ(WorkOf(form).windows, QStringList{QStringLiteral("Kvíz @%1,%2 %3x%4")
                                                    .arg(quiz->window()->x())
                                                    .arg(quiz->window()->y())
                                                    .arg(quiz->window()->width())
                                                    .arg(quiz->window()->height())});
    // Out of reach: the commands that would change, save or show the user's work.
    for (QAction* a : {form.Reset1, form.Load1, form.Save1, form.Zpt1, form.Znovu1, form.Uloitobrzek1,
                       form.Souetrozlohy1, form.Souetobyvatel1, form.SttyRegiony1->menuAction()})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    form.Zpt1Click(form.Zpt1);
    form.Znovu1Click(form.Znovu1);
    form.NajdiOblast();
    EXPECT_EQ(form.History().undoSteps(), before.undoSteps);
    EXPECT_EQ(form.History().redoSteps(), before.redoSteps);
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("Hledat")), nullptr) << "Ctrl+F finds nothing";

    // Some answers, right and wrong, on the quiz's map.
    const int answer = quiz->question()->answer;
    map.press(map.seedOf(answer));
    map.press(map.seedOf(quiz->question()->answer == 2 ? 3 : 2));

    GetParam().end(map);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.QuizRunning());
    ExpectWorkBack(WorkOf(form), before);
    EXPECT_TRUE(form.Zpt1->isEnabled());
    EXPECT_TRUE(form.Znovu1->isEnabled());

    // The history still leads where it led: the redo paints C red again.
    form.Znovu1->trigger();
    EXPECT_TRUE(map.wholeCell(2, 0, Red));
    // A wrong answer's flash, still pending, never reaches the user's map.
    const QImage now = form.Image1()->bitmap().image().copy();
    QTest::qWait(QuizSession::WrongShownMs + 200);
    EXPECT_TRUE(form.Image1()->bitmap().image() == now);
    form.ZavriOkna();
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuizEnd,
    ::testing::Values(
        EndCase{"konec", [](QuizMapFixture& m) { m.form->Quiz()->window()->Konec1->click(); }},
        EndCase{"escape_in_the_quiz_window",
                [](QuizMapFixture& m) { QTest::keyClick(m.form->Quiz()->window(), Qt::Key_Escape); }},
        EndCase{"ukoncit_kviz", [](QuizMapFixture& m) { m.form->Ukonitkvz1->trigger(); }},
        EndCase{"window_closed", [](QuizMapFixture& m) { m.form->Quiz()->window()->close(); }},
        EndCase{"last_question_then_konec",
                [](QuizMapFixture& m) {
                    QuizSession* quiz = m.form->Quiz();
                    while (!quiz->summaryShown())
                        quiz->window()->Preskocit1->click();
                    quiz->window()->Konec1->click();
                }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(QuizEnd, OpeningAnotherMapEndsTheQuizFirst)
{
    QuizMapFixture map;
    const Grid small{2, 1};
    map.folder.writeImage(QStringLiteral("Mapb.bmp"), GridImage(small));
    map.folder.write(QStringLiteral("Mapb.csv"), Header + Line(1, "X", 0, small.seed(0, 0)));
    map.open();
    TForm1& form = *map.form;
    map.press(map.grid.seed(0, 0));
    const QImage painted = map.bitmap().image().copy();

    // The same map again: the quiz ends and the painting is back, as choosing the open map keeps it.
    map.start(form.Najdinamap1);
    map.choose(QStringLiteral("Mapa"));
    EXPECT_FALSE(form.QuizRunning());
    EXPECT_TRUE(map.bitmap().image() == painted);

    // Another map: the quiz ends, then the map opens as it always does.
    QuizSession* quiz = map.start(form.Najdinamap1);
    QPointer<TQuizForm> window = quiz->window();
    map.choose(QStringLiteral("Mapb"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.QuizRunning());
    EXPECT_TRUE(!window || !window->isVisible());
    EXPECT_EQ(form.MapBase, map.folder.path() + QStringLiteral("Mapb"));
    EXPECT_EQ(map.bitmap().width(), small.width());
    EXPECT_EQ(form.History().undoSteps(), 0u);
    EXPECT_TRUE(form.Reset1->isEnabled());
    EXPECT_TRUE(form.SttyRegiony1->menuAction()->isEnabled());
}

} // namespace
