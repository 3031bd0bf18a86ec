// The other kinds of round through the quiz window and real presses: names offered as buttons
// and keys, flags, questions from the facts; and the best result kept in the user's settings.
#include "quiz/quizfixture.h"

#include "platform/text.h"
#include "practice/store.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <set>

using namespace quizfixture;

namespace {

constexpr TColor Green = QuizSession::Right;
constexpr TColor Red = QuizSession::Wrong;
constexpr TColor Yellow = QuizSession::Asked;

QPoint CellOf(int record)
{
    static const QPoint cells[] = {{}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}};
    return cells[record];
}

// Activates the quiz window, so that its keys reach it as the user's would.
void Activate(QWidget* window)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

TEST(RecogniseRegion, NamesAsButtonsAndKeys)
{
    QuizMapFixture map;
    map.open();
    QuizSession* quiz = map.start(map.form->Poznejzem1);
    ASSERT_NE(quiz, nullptr);
    TQuizForm* window = quiz->window();
    Activate(window);
    int right = 0;
    for (std::size_t i = 0; i < quiz->questions().size(); ++i) {
        const QuizQuestion& q = *quiz->question();
        ASSERT_EQ(q.choices.size(), 4u);
        // The region asked about is yellow, with its pieces.
        if (q.answer == 1) {
            EXPECT_TRUE(map.wholeCell(0, 0, Yellow));
            EXPECT_TRUE(map.wholeCell(3, 1, Yellow));
        } else {
            EXPECT_EQ(map.at(map.seedOf(q.answer)), Yellow);
        }
        const auto position = std::find(q.choices.begin(), q.choices.end(), q.answer) - q.choices.begin();
        for (int b = 0; b < 4; ++b) {
            EXPECT_TRUE(window->Volby[static_cast<std::size_t>(b)]->isVisible());
            EXPECT_TRUE(window->Volby[static_cast<std::size_t>(b)]->text().endsWith(
                FromCp1250(map.nameOf(q.choices[static_cast<std::size_t>(b)]))));
        }
        // A press on the map answers nothing here.
        map.press(map.seedOf(q.answer));
        ASSERT_EQ(quiz->questionIndex(), i);
        const int answer = q.answer;
        const bool answerRight = i % 2 == 0;
        const int pick = answerRight ? static_cast<int>(position) : (static_cast<int>(position) + 1) % 4;
        if (i % 3 == 0)
            QTest::keyClick(window, static_cast<Qt::Key>(Qt::Key_1 + pick)); // keys 1 to 4
        else
            window->Volby[static_cast<std::size_t>(pick)]->click();
        right += answerRight;
        EXPECT_EQ(map.at(map.seedOf(answer)), answerRight ? Green : Red);
        EXPECT_EQ(quiz->rightAnswers(), right);
        if (!answerRight) {
            // A wrong name: the right one is named and the question waits; no name answers now.
            ASSERT_EQ(quiz->questionIndex(), i);
            EXPECT_EQ(window->Lodpoved->text(), QStringLiteral("Správná odpověď: ") + FromCp1250(map.nameOf(answer)));
            EXPECT_FALSE(window->Volby[static_cast<std::size_t>(position)]->isEnabled());
            window->Volby[static_cast<std::size_t>(position)]->click();
            EXPECT_EQ(quiz->rightAnswers(), right);
            // On with Enter, "Další" or a press on the region shown.
            if (i % 3 == 1)
                QTest::keyClick(window, Qt::Key_Return);
            else if (i % 3 == 2)
                window->Dalsi1->click();
            else
                map.press(map.seedOf(answer));
            EXPECT_EQ(map.at(map.seedOf(answer)), Red) << "a miss stays red";
        }
        ASSERT_EQ(quiz->questionIndex(), i + 1);
    }
    EXPECT_TRUE(quiz->summaryShown());
}

TEST(RecogniseFlag, AskedOnlyWithFourFlagsAndAnsweredByAPress)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    emit form.Kvz1->aboutToShow();
    EXPECT_FALSE(form.Poznejvlajku1->isEnabled()) << "no flags yet";
    ASSERT_TRUE(map.folder.mkdir(QStringLiteral("vlajky/Mapa")));
    QImage flag(16, 12, QImage::Format_RGB32);
    for (const char* name : {"A", "C", "D"}) {
        flag.fill(QColor::fromHsv(name[0] * 40 % 360, 200, 200));
        ASSERT_TRUE(flag.save(map.folder.file(QStringLiteral("vlajky/Mapa/%1.ico").arg(QLatin1String(name))), "ICO"));
    }
    emit form.Kvz1->aboutToShow();
    EXPECT_FALSE(form.Poznejvlajku1->isEnabled()) << "three flags make no quiz";
    flag.fill(QColor::fromHsv('T' * 40 % 360, 200, 200)); // a flag of its own: one like D's is not asked
    ASSERT_TRUE(flag.save(map.folder.file(QStringLiteral("vlajky/Mapa/T.ico")), "ICO"));
    emit form.Kvz1->aboutToShow();
    EXPECT_TRUE(form.Poznejvlajku1->isEnabled());

    QuizSession* quiz = map.start(form.Poznejvlajku1);
    ASSERT_NE(quiz, nullptr);
    ASSERT_EQ(quiz->questions().size(), 4u) << "only regions with a flag";
    for (std::size_t i = 0; i < 4; ++i) {
        const QuizQuestion& q = *quiz->question();
        EXPECT_TRUE(quiz->window()->Image1->isVisible());
        EXPECT_FALSE(quiz->window()->Image1->pixmap().isNull());
        EXPECT_TRUE(q.flag.endsWith(QString::fromStdString(map.nameOf(q.answer)) + QStringLiteral(".ico")));
        if (q.answer == 9)
            map.press(map.grid.disc() + QPoint(-3, 1)); // the white west of the tiny state
        else if (q.answer == 1)
            map.press(map.grid.seed(3, 1)); // A's further piece
        else
            map.press(map.seedOf(q.answer));
        EXPECT_EQ(quiz->rightAnswers(), static_cast<int>(i) + 1);
    }
    EXPECT_TRUE(quiz->summaryShown());
}

TEST(Facts, ARoundOfUniqueFactsAndComparisons)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    emit form.Kvz1->aboutToShow();
    EXPECT_TRUE(form.Otzkyzdaj1->isEnabled());
    QuizSession* quiz = map.start(form.Otzkyzdaj1);
    ASSERT_NE(quiz, nullptr);
    // Eight regions, each in one question at most: two comparisons take four of them.
    ASSERT_EQ(quiz->questions().size(), 6u);
    std::set<int> answers;
    int comparisons = 0;
    for (const QuizQuestion& q : quiz->questions()) {
        EXPECT_TRUE(answers.insert(q.answer).second);
        if (q.other) {
            EXPECT_TRUE(answers.insert(q.other).second);
            ++comparisons;
        }
    }
    EXPECT_EQ(comparisons, 2);
    int right = 0;
    for (std::size_t i = 0; i < quiz->questions().size(); ++i) {
        const QuizQuestion& q = *quiz->question();
        EXPECT_FALSE(q.text.contains(QStringLiteral("euro")));
        if (q.other) {
            EXPECT_EQ(map.at(map.seedOf(q.answer)), Yellow);
            EXPECT_EQ(map.at(map.seedOf(q.other)), Yellow);
            EXPECT_TRUE(q.text == QStringLiteral("Které z těchto dvou je větší?")
                        || q.text == QStringLiteral("Které z těchto dvou má víc obyvatel?"));
            // The fixture's areas and inhabitants, by record.
            static const double area[] = {0, 100, 200, 300, 400, 500, 600, 700, 0, 1};
            static const double people[] = {0, 1000, 900, 800, 700, 600, 500, 400, 0, 10};
            const double* values = q.text.endsWith(QStringLiteral("větší?")) ? area : people;
            EXPECT_GT(values[q.answer], values[q.other]) << q.text.toStdString();
            const int other = q.other;
            if (i % 2) {
                map.press(map.seedOf(other));
                EXPECT_EQ(map.at(map.seedOf(q.answer)), Red) << "one try; the answer shown";
                map.press(map.seedOf(q.answer));
            } else {
                map.press(map.seedOf(q.answer));
                ++right;
            }
            EXPECT_EQ(map.at(map.seedOf(other)), colours::Silver);
        } else {
            const int answer = q.answer;
            map.press(answer == 9 ? map.grid.disc() : map.seedOf(answer));
            ++right;
            EXPECT_EQ(map.at(map.seedOf(answer)), Green);
        }
        EXPECT_EQ(quiz->rightAnswers(), right);
    }
    EXPECT_TRUE(quiz->summaryShown());
}

TEST(BestResult, KeptInTheUserSettingsNeverInTheProgramFolder)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    QStringList programFiles;
    for (QDirIterator it(map.folder.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        programFiles << it.next();
    programFiles.sort();

    const auto play = [&](int wrong) {
        QuizSession* quiz = map.start(form.Najdinamap1);
        for (int i = 0; !quiz->summaryShown(); ++i) {
            if (i < wrong) {
                quiz->window()->Preskocit1->click();
                quiz->window()->Dalsi1->click(); // past the answer shown
            } else
                map.press(quiz->question()->answer == 9 ? map.grid.disc() : map.seedOf(quiz->question()->answer));
        }
        const QString best = quiz->window()->Lnejlepsi->text();
        quiz->window()->Konec1->click();
        return best;
    };
    EXPECT_TRUE(play(2).startsWith(QStringLiteral("Nejlepší: 6 / 8 za 0:0")));
    EXPECT_TRUE(play(0).startsWith(QStringLiteral("Nejlepší: 8 / 8 za 0:0")));
    EXPECT_TRUE(play(5).startsWith(QStringLiteral("Nejlepší: 8 / 8 za 0:0"))) << "a worse round keeps the best";

    const std::optional<QuizResult> kept = BestResult(QStringLiteral("Mapa"), static_cast<int>(QuizKind::FindOnMap), 8);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->right, 8);
    EXPECT_FALSE(BestResult(QStringLiteral("Mapa"), static_cast<int>(QuizKind::RecogniseRegion), 8).has_value());
    EXPECT_TRUE(QFileInfo(PracticeStore::DefaultPath()).isFile()) << "kept in the user's data folder";
    EXPECT_TRUE(PracticeStore::DefaultPath().startsWith(map.data.path()));

    QStringList after;
    for (QDirIterator it(map.folder.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        after << it.next();
    after.sort();
    EXPECT_EQ(after, programFiles);
}

TEST(BestResult, MoreRightThenTheShorterTime)
{
    EXPECT_TRUE(Beats({9, 10, 50000}, {8, 10, 1000}));
    EXPECT_TRUE(Beats({9, 10, 1000}, {9, 10, 2000}));
    EXPECT_FALSE(Beats({9, 10, 2000}, {9, 10, 2000}));
    EXPECT_EQ(QuizTime(42999), QStringLiteral("0:42"));
    EXPECT_EQ(QuizTime(725000), QStringLiteral("12:05"));
}

} // namespace
