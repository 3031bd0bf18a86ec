// "Najdi na mapě" driven through real presses on the map: right, wrong, three wrong tries, skip,
// a further piece of a region and a tiny state's disc, with a fixed random source.
#include "quiz/quizfixture.h"

#include "platform/captions.h"
#include "platform/windows.h"

#include <QLabel>
#include <QListWidget>
#include <QCheckBox>
#include <QMenuBar>
#include <QPushButton>

#include <set>

using namespace quizfixture;

namespace {

constexpr TColor Green = QuizSession::Right;
constexpr TColor Red = QuizSession::Wrong;

// The cell of each region of the fixture, by record.
QPoint CellOf(int record)
{
    static const QPoint cells[] = {{}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}};
    return cells[record];
}

// A region that is not the answer, and not the tiny state.
int OtherThan(int answer) { return answer == 2 ? 3 : 2; }

TEST(FindOnMap, MenuItemsAndKeysAreLastOnTheMenuBar)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    const QList<QAction*> bar = form.MainMenu1->actions();
    ASSERT_FALSE(bar.isEmpty());
    EXPECT_EQ(bar.back(), form.Kvz1->menuAction()) << "the quiz comes after every menu there was";
    EXPECT_TRUE(form.Kvz1->menuAction()->isVisible());
    QStringList captions;
    for (QAction* a : form.Kvz1->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : NameFromMenuCaption(a->text()));
    EXPECT_EQ(captions, (QStringList{"Najdi na mapě", "Poznej území", "Poznej vlajku", "Otázky z údajů",
                                     "Procvičovat", "Co umím", "-", "Ukončit kvíz"}));
    EXPECT_EQ(form.Najdinamap1->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
    EXPECT_EQ(form.Poznejzem1->shortcut(), QKeySequence(QStringLiteral("Ctrl+2")));
    EXPECT_EQ(form.Poznejvlajku1->shortcut(), QKeySequence(QStringLiteral("Ctrl+3")));
    EXPECT_EQ(form.Otzkyzdaj1->shortcut(), QKeySequence(QStringLiteral("Ctrl+4")));
    EXPECT_EQ(form.Ukonitkvz1->shortcut(), QKeySequence(QStringLiteral("Esc")));
    EXPECT_FALSE(form.Ukonitkvz1->isEnabled());

    // Before a map is open there is no quiz to offer, and the menu bar is the one it always was.
    ProgramFolder empty;
    TForm1 fresh(empty.path());
    for (QAction* a : fresh.MainMenu1->actions())
        EXPECT_NE(NameFromMenuCaption(a->text()), QStringLiteral("Kvíz"));
}

TEST(FindOnMap, ARoundThroughRealPresses)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    QuizSession* quiz = map.start(form.Najdinamap1);
    ASSERT_NE(quiz, nullptr);
    ASSERT_TRUE(form.QuizRunning());
    TQuizForm* window = quiz->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kvíz"));
    // Eight regions: A to G and the tiny state; the piece of A is no question of its own.
    ASSERT_EQ(quiz->questions().size(), 8u);
    std::set<int> asked;
    for (const QuizQuestion& q : quiz->questions())
        asked.insert(q.answer);
    EXPECT_EQ(asked, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 9})) << "each region once";

    enum class Step { Right, WrongOnce, ThreeWrong, Skip };
    std::vector<Step> plan{Step::WrongOnce, Step::ThreeWrong, Step::Skip};
    int expectedRight = 0;
    std::vector<int> expectedMisses;
    bool piecePressed = false;
    bool discPressed = false;

    for (std::size_t i = 0; i < 8; ++i) {
        ASSERT_EQ(quiz->questionIndex(), i);
        const int answer = quiz->question()->answer;
        SCOPED_TRACE("question " + std::to_string(i) + " about " + map.nameOf(answer));
        EXPECT_EQ(window->Lotazka->text(), QStringLiteral("Najdi: ") + QString::fromStdString(map.nameOf(answer)));
        EXPECT_EQ(window->Lporadi->text(), QStringLiteral("%1 / 8").arg(i + 1));

        if (answer == 1) {
            // A press on the further piece of A counts as A; both its areas turn green.
            map.press(map.grid.seed(3, 1));
            EXPECT_TRUE(map.wholeCell(0, 0, Green));
            EXPECT_TRUE(map.wholeCell(3, 1, Green));
            piecePressed = true;
            ++expectedRight;
            continue;
        }
        if (answer == 9) {
            // The tiny state: a press on the white beside its disc snaps onto it.
            map.press(map.grid.disc() + QPoint(3, 0));
            EXPECT_EQ(map.at(map.grid.disc()), Green);
            discPressed = true;
            ++expectedRight;
            continue;
        }
        const Step step = plan.empty() ? Step::Right : plan.front();
        if (!plan.empty())
            plan.erase(plan.begin());
        const QPoint cell = CellOf(answer);
        const int other = OtherThan(answer);
        const QPoint otherCell = CellOf(other);
        const TColor otherBefore = map.at(map.grid.seed(otherCell.x(), otherCell.y()));
        switch (step) {
        case Step::Right:
            map.press(map.grid.seed(cell.x(), cell.y()), i % 2 ? Qt::RightButton : Qt::LeftButton);
            EXPECT_TRUE(map.wholeCell(cell.x(), cell.y(), Green));
            EXPECT_EQ(windows::FindWindow(QStringLiteral("Informace")), nullptr) << "a right press opens no card";
            ++expectedRight;
            break;
        case Step::WrongOnce:
            map.press(map.grid.seed(otherCell.x(), otherCell.y()));
            EXPECT_TRUE(map.wholeCell(otherCell.x(), otherCell.y(), Red)) << "the wrong region shows red";
            EXPECT_EQ(quiz->questionIndex(), i) << "the question stays";
            // Waited for, not slept: a loaded machine runs the flash's timer late, never early.
            EXPECT_TRUE(QTest::qWaitFor([&] { return map.wholeCell(otherCell.x(), otherCell.y(), otherBefore); },
                                        QuizSession::WrongShownMs + 10000))
                << "and comes back";
            map.press(map.grid.seed(cell.x(), cell.y()));
            EXPECT_TRUE(map.wholeCell(cell.x(), cell.y(), Green));
            ++expectedRight;
            break;
        case Step::ThreeWrong:
            for (int t = 0; t < QuizSession::TriesPerQuestion; ++t) {
                EXPECT_FALSE(map.wholeCell(cell.x(), cell.y(), Red)) << "not shown before the last try";
                map.press(map.grid.seed(otherCell.x(), otherCell.y()));
            }
            EXPECT_TRUE(map.wholeCell(cell.x(), cell.y(), Red)) << "the right region shown after three tries";
            EXPECT_EQ(quiz->questionIndex(), i);
            EXPECT_EQ(window->Lodpoved->text(), QStringLiteral("Správná odpověď: ") + QString::fromStdString(map.nameOf(answer)));
            EXPECT_TRUE(window->Dalsi1->isVisible());
            expectedMisses.push_back(answer);
            // Once the last wrong region's flash is over, the right region still shows.
            EXPECT_TRUE(QTest::qWaitFor([&] { return map.wholeCell(otherCell.x(), otherCell.y(), otherBefore); },
                                        QuizSession::WrongShownMs + 10000));
            EXPECT_TRUE(map.wholeCell(cell.x(), cell.y(), Red)) << "until the next question";
            // A press elsewhere does not go on; a press on the region shown does.
            map.press(map.grid.seed(otherCell.x(), otherCell.y()));
            EXPECT_EQ(quiz->questionIndex(), i);
            map.press(map.grid.seed(cell.x(), cell.y()));
            EXPECT_TRUE(map.wholeCell(cell.x(), cell.y(), colours::Silver)) << "a miss is not painted green";
            break;
        case Step::Skip:
            // Skipped, the answer is shown on the map and named before the next question; Enter
            // then goes on.
            QTest::keyClick(window, Qt::Key_Return);
            EXPECT_EQ(quiz->questionIndex(), i);
            EXPECT_TRUE(map.wholeCell(cell.x(), cell.y(), Red));
            EXPECT_TRUE(window->Lodpoved->isVisible());
            EXPECT_EQ(window->Lodpoved->text(), QStringLiteral("Správná odpověď: ") + QString::fromStdString(map.nameOf(answer)));
            EXPECT_TRUE(window->Dalsi1->isVisible());
            EXPECT_FALSE(window->Preskocit1->isVisible());
            QTest::keyClick(window, Qt::Key_Return);
            EXPECT_FALSE(window->Lodpoved->isVisible());
            EXPECT_TRUE(window->Preskocit1->isVisible());
            EXPECT_TRUE(map.wholeCell(cell.x(), cell.y(), colours::Silver));
            expectedMisses.push_back(answer);
            break;
        }
        EXPECT_EQ(quiz->rightAnswers(), expectedRight);
        ASSERT_EQ(quiz->questionIndex(), i + 1) << "step " << static_cast<int>(step);
    }
    EXPECT_TRUE(piecePressed);
    EXPECT_TRUE(discPressed);
    EXPECT_TRUE(quiz->summaryShown());
    EXPECT_EQ(quiz->misses(), expectedMisses);
    EXPECT_TRUE(window->Lvysledek->text().startsWith(QStringLiteral("Správně: %1 / 8 za ").arg(expectedRight)))
        << window->Lvysledek->text().toStdString();
    ASSERT_EQ(window->ListBox1->count(), static_cast<int>(expectedMisses.size()));

    // A click on a miss shows its region in red for a second.
    const QPoint missed = CellOf(expectedMisses.front());
    QTest::mouseClick(window->ListBox1->viewport(), Qt::LeftButton, {},
                      window->ListBox1->visualItemRect(window->ListBox1->item(0)).center());
    EXPECT_TRUE(map.wholeCell(missed.x(), missed.y(), Red));
    EXPECT_TRUE(QTest::qWaitFor([&] { return map.wholeCell(missed.x(), missed.y(), colours::Silver); },
                                QuizSession::MissShownMs + 10000));

    window->Konec1->click();
    EXPECT_FALSE(form.QuizRunning());
}

TEST(FindOnMap, NamesUnderThePointerAreOffDuringAQuiz)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    EXPECT_EQ(form.NameUnderPointer(map.grid.seed(2, 0).x(), map.grid.seed(2, 0).y()), QStringLiteral("C"));
    map.start(form.Najdinamap1);
    EXPECT_EQ(form.NameUnderPointer(map.grid.seed(2, 0).x(), map.grid.seed(2, 0).y()), QString());
    form.Ukonitkvz1->trigger();
    EXPECT_EQ(form.NameUnderPointer(map.grid.seed(2, 0).x(), map.grid.seed(2, 0).y()), QStringLiteral("C"));
}

TEST(FindOnMap, TenQuestionsOrAllRegions)
{
    // Twelve regions on a grid of 4 x 3, and the tiny state.
    const Grid g{4, 3};
    std::string rows;
    for (int r = 0, record = 1; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c, ++record)
            rows += Line(record, "R" + std::to_string(record), 0, g.seed(c, r), ";;;;");
    rows += Line(13, "T", 0, g.disc(), ";;;;");
    QuizMapFixture map;
    map.open(g, rows);
    TForm1& form = *map.form;
    QuizSession* quiz = map.start(form.Najdinamap1);
    EXPECT_EQ(quiz->questions().size(), static_cast<std::size_t>(RoundSize));
    EXPECT_EQ(quiz->window()->Lporadi->text(), QStringLiteral("1 / 10"));
    map.press(map.seedOf(quiz->question()->answer));
    EXPECT_EQ(quiz->rightAnswers(), 1);

    // Ticked, the round starts again with every region.
    quiz->window()->Vsechnauzemi1->click();
    EXPECT_EQ(quiz->questions().size(), 13u);
    EXPECT_EQ(quiz->rightAnswers(), 0);
    EXPECT_EQ(quiz->window()->Lporadi->text(), QStringLiteral("1 / 13"));
    EXPECT_TRUE(map.wholeCell(0, 0, colours::Silver) && map.wholeCell(1, 0, colours::Silver)
                && map.wholeCell(2, 0, colours::Silver) && map.wholeCell(3, 0, colours::Silver))
        << "the map as opened again";
    form.Ukonitkvz1->trigger();
    // The choice holds for the next quiz.
    quiz = map.start(form.Najdinamap1);
    EXPECT_TRUE(quiz->window()->Vsechnauzemi1->isChecked());
    EXPECT_EQ(quiz->questions().size(), 13u);
    form.Ukonitkvz1->trigger();
}

TEST(FindOnMap, ASeedGivesTheSameRoundAgain)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    const auto order = [&](unsigned seed) {
        std::vector<int> answers;
        for (const QuizQuestion& q : map.start(form.Najdinamap1, seed)->questions())
            answers.push_back(q.answer);
        form.Ukonitkvz1->trigger();
        return answers;
    };
    EXPECT_EQ(order(11), order(11));
}

} // namespace
