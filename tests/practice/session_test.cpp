// Practice and "Co umím" on a small grid map, through real presses and keys: questions answered
// right and wrong, the answers in the database, the map of what is known built from them, its
// picture; the user's work put back byte for byte; one mode at a time.
#include "paint/mapfixture.h"
#include "quiz/quizfixture.h"
#include "quiz/userwork.h"

#include "practice/choose.h"
#include "practice/knowledgeform.h"
#include "practice/knowledgemode.h"
#include "practice/known.h"
#include "practice/session.h"
#include "practice/store.h"
#include "platform/captions.h"
#include "support/temporarydata.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>

using namespace quizfixture;

namespace {

// Where a region of the grid map is pressed.
QPoint PointOf(QuizMapFixture& map, const QString& item)
{
    // Works only while practice runs and for a region of its map, since the pointers are used
    // unchecked. The seed is a point belonging to the region, so a press there hits it.
    const PracticeSession* practice = map.form->Practice();
    return practice->map().region(practice->recordOf(item))->seed;
}

// Answers the question asked now, right or wrong, as the learner does: a press on the map, a
// key for a name offered, or the name typed.
void AnswerNow(QuizMapFixture& map, bool right)
{
    // A failed ASSERT in this helper returns from the helper alone; the calling test runs on.
    PracticeSession* practice = map.form->Practice();
    ASSERT_NE(practice, nullptr);
    // Kept as a copy, because a right answer moves the session straight on to the next question.
    const PracticeSession::Question q = practice->question();
    // A region other than the one asked: C, or D when C itself is asked.
    const QString wrong = q.item == QStringLiteral("C") ? QStringLiteral("D") : QStringLiteral("C");
    TPracticeForm* window = practice->window();
    // Kind 2 shows a region and wants its name; the other questions name a region and want it
    // pressed on the map.
    if (q.kind != 2) {
        map.press(PointOf(map, right ? q.item : wrong));
    } else if (!q.choices.isEmpty()) {
        // The keys 1, 2, 3 and so on pick the names in the order offered. A wrong answer takes the
        // next name and wraps round: with four names and the right one last, (3 + 1) % 4 = 0
        // presses key 1. This needs at least two names, or the next one would be the right one
        // again.
        qsizetype i = q.choices.indexOf(q.item);
        if (!right)
            i = (i + 1) % q.choices.size();
        QTest::keyClick(window, static_cast<Qt::Key>(Qt::Key_1 + i));
    } else {
        ASSERT_TRUE(window->Jmeno->isVisible());
        // The right name is typed in lower case, so it also checks that case does not matter.
        // Atlantida is no region of the grid map.
        QTest::keyClicks(window->Jmeno, right ? q.item.toLower() : QStringLiteral("Atlantida"));
        QTest::keyClick(window->Jmeno, Qt::Key_Return);
    }
}

// Opens a store of its own, so it counts what has reached the database and not what a running
// session remembers.
int StoredAnswers()
{
    return static_cast<int>(PracticeStore().answers().size());
}

PracticeSession* StartPractice(QuizMapFixture& map, unsigned seed = 7)
{
    // Seeded before the start, so that the first question already comes from the known sequence.
    map.form->QuizRandom.seed(seed);
    map.form->Procviovat1->trigger();
    return map.form->Practice();
}

TEST(Practice, ItemsInTheQuizMenuWithTheirKeys)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    EXPECT_EQ(NameFromMenuCaption(form.Procviovat1->text()), QStringLiteral("Procvičovat"));
    EXPECT_EQ(form.Procviovat1->shortcut(), QKeySequence(QStringLiteral("Ctrl+5")));
    EXPECT_EQ(NameFromMenuCaption(form.Coumm1->text()), QStringLiteral("Co umím"));
    EXPECT_EQ(form.Coumm1->shortcut(), QKeySequence(QStringLiteral("Ctrl+6")));
    QTest::keyClick(&form, Qt::Key_5, Qt::ControlModifier);
    EXPECT_NE(form.Practice(), nullptr);
    // Pressed while practice still runs, so the key must also work as a switch from one mode to
    // the other.
    QTest::keyClick(&form, Qt::Key_6, Qt::ControlModifier);
    EXPECT_NE(form.Knowledge(), nullptr);
    QTest::keyClick(&form, Qt::Key_Escape);
    // Lets anything queued by the ending run before the state is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.WorkSetAside());
}

TEST(Practice, QuestionAfterQuestionAnsweredRightAndWrongAndKept)
{
    QuizMapFixture map;
    map.open();
    PracticeSession* practice = StartPractice(map);
    ASSERT_NE(practice, nullptr);
    TPracticeForm* window = practice->window();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(practice->regions(), (QStringList{"A", "B", "C", "D", "E", "F", "G", "T"}));
    // This label carries the message about a database that cannot be used, so it stays hidden
    // while saving works.
    EXPECT_TRUE(window->Lzprava->isHidden()) << window->Lzprava->text().toStdString();

    std::set<int> kinds;
    std::set<QString> lately;
    int answers = 0;
    for (int i = 0; i < 24; ++i) {
        const PracticeSession::Question q = practice->question();
        ASSERT_FALSE(q.item.isEmpty());
        kinds.insert(q.kind);
        if (q.kind == 2) {
            EXPECT_EQ(map.at(PointOf(map, q.item)), QuizSession::Asked) << "the region asked shows yellow";
            if (!q.choices.isEmpty()) {
                // The right name must be offered exactly once, or the learner could not answer or
                // would see two equal choices.
                EXPECT_EQ(q.choices.count(q.item), 1);
                EXPECT_GE(q.choices.size(), 2);
                EXPECT_LE(q.choices.size(), 6);
                EXPECT_TRUE(window->Volby[0]->isVisible());
            }
        }
        // Every fourth answer is wrong: 6 of the 24, with i = 3, 7, 11, 15, 19 and 23. The
        // remaining 18 right ones give the 75 % checked after the loop.
        const bool right = i % 4 != 3;
        SCOPED_TRACE(QStringLiteral("question %1, kind %2, %3, %4 choices").arg(i).arg(q.kind).arg(q.item).arg(q.choices.size()).toStdString());
        AnswerNow(map, right);
        ++answers;
        EXPECT_EQ(practice->answers(), answers);
        if (right) {
            // A right answer does not stop the session: the next question is already asked while
            // the praise for the last one is still shown.
            EXPECT_FALSE(practice->waiting());
            EXPECT_TRUE(window->Lodezva->text().startsWith(QStringLiteral("Správně"))) << window->Lodezva->text().toStdString();
        } else {
            // The right answer shown on the map and named, until the learner goes on.
            ASSERT_TRUE(practice->waiting());
            EXPECT_EQ(map.at(PointOf(map, q.item)), QuizSession::Wrong);
            EXPECT_TRUE(window->Lodezva->text().contains(QStringLiteral("Je to %1").arg(q.item)))
                << window->Lodezva->text().toStdString();
            EXPECT_TRUE(window->Dal1->isVisible());
            // Noted to show that going on is not taken for an answer to the next question.
            const int before = practice->answers();
            // Alternates the two ways of going on: Return for i = 3, 11 and 19, a press on the map
            // for 7, 15 and 23.
            if (i % 8 == 3)
                QTest::keyClick(window, Qt::Key_Return);
            else
                map.press(map.grid.seed(0, 0)); // a press goes on and answers nothing
            EXPECT_FALSE(practice->waiting());
            EXPECT_EQ(practice->answers(), before);
            // The mark of the missed region must be gone once the next question is asked.
            EXPECT_NE(map.at(PointOf(map, q.item)), QuizSession::Wrong);
        }
    }
    EXPECT_TRUE(kinds.count(1) && kinds.count(2)) << "finding and naming are mixed";
    EXPECT_EQ(practice->rightAnswers(), 18);
    EXPECT_TRUE(window->Lstav->text().startsWith(QStringLiteral("Odpovědi: 24   Správně: 75 %   Umím: ")))
        << window->Lstav->text().toStdString();
    EXPECT_EQ(StoredAnswers(), 24) << "each answer kept as it was given";

    // "Nevím" counts as not known, and shows the answer.
    const QString asked = practice->question().item;
    window->Nevim1->click();
    EXPECT_TRUE(practice->waiting());
    EXPECT_EQ(StoredAnswers(), 25);
    // The store returns answers in the order they were recorded, so the last one is the one just
    // given.
    const std::vector<PracticeAnswer> kept = PracticeStore().answers();
    EXPECT_EQ(kept.back().item, asked);
    EXPECT_FALSE(kept.back().right);
    EXPECT_EQ(kept.back().map, QStringLiteral("Mapa"));

    window->Konec1->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(map.form->Practice(), nullptr);
}

TEST(Practice, TheNextSessionStartsFromWhatWasAnswered)
{
    QuizMapFixture map;
    map.open();
    PracticeSession* first = StartPractice(map);
    for (int i = 0; i < 12; ++i)
        AnswerNow(map, true);
    const QStringList regions = first->regions();
    // Everything needed from the first session is copied out here, because its pointer is not to
    // be used once Escape has ended it.
    std::vector<double> known;
    // One moment serves both sessions. Reading each at its own time would let fading add a
    // difference that has nothing to do with what was stored.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const QString& r : regions)
        known.push_back(RegionKnowledge(first->model(), QStringLiteral("Mapa"), r, now).value_or(-1));
    QTest::keyClick(map.form.get(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_EQ(map.form->Practice(), nullptr);

    PracticeSession* second = StartPractice(map);
    // A region without a value becomes -1 on both sides, so it matches only if the second session
    // has no value for it either. The tolerance allows for small differences in the rebuilt model.
    for (qsizetype i = 0; i < regions.size(); ++i)
        EXPECT_NEAR(RegionKnowledge(second->model(), QStringLiteral("Mapa"), regions[i], now).value_or(-1),
                    known[static_cast<std::size_t>(i)], 1e-3)
            << regions[i].toStdString();
    map.form->EndMode();
}

TEST(Practice, ADatabaseThatCannotBeReadIsNamedAndPracticeSavesBesideIt)
{
    QuizMapFixture map;
    map.open();
    const QString path = PracticeStore::DefaultPath();
    // Opening a file for writing does not create its folder, so that has to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // The inner block closes the file, so its bytes are on disk before practice tries to open
        // it as a database.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("poškozeno");
    }
    PracticeSession* practice = StartPractice(map);
    ASSERT_NE(practice, nullptr);
    EXPECT_TRUE(practice->window()->Lzprava->isVisible());
    EXPECT_TRUE(practice->window()->Lzprava->text().contains(QDir::toNativeSeparators(path)));
    AnswerNow(map, true);
    // A new store given the same path must also pass over the damaged file and find the one beside
    // it, or the saved answer would be lost to the next session.
    EXPECT_EQ(PracticeStore(path).answers().size(), 1u);
    EXPECT_EQ(PracticeStore(path).path(), PracticeStore::PathBeside(path, 2));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The damaged file keeps its bytes; it is neither repaired nor overwritten.
    EXPECT_EQ(f.readAll(), QByteArray("poškozeno"));
    map.form->EndMode();
}

TEST(Practice, ALockedDatabaseGoesOnUnsavedAndSaysSo)
{
    QuizMapFixture map;
    map.open();
    const QString path = PracticeStore::DefaultPath();
    { PracticeStore make; }
    {
        // A second connection under its own name plays another program holding the database. The
        // file was created just above, so that practice meets a locked database and not a missing
        // one.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        // In SQLite an exclusive transaction keeps other connections from writing until it ends.
        QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE"));
        PracticeSession* practice = StartPractice(map);
        ASSERT_NE(practice, nullptr);
        AnswerNow(map, true);
        AnswerNow(map, true);
        EXPECT_EQ(practice->answers(), 2) << "practice goes on";
        EXPECT_TRUE(practice->window()->Lzprava->isVisible());
        EXPECT_TRUE(practice->window()->Lzprava->text().contains(QDir::toNativeSeparators(path)));
        // Practice ends while the lock is still held, so nothing can be written late and the count
        // of 0 below stays certain.
        map.form->EndMode();
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    // Qt wants every QSqlDatabase and QSqlQuery of a connection gone before it is removed, which
    // is why they live in the inner block.
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    EXPECT_EQ(StoredAnswers(), 0);
}

// How a mode ends.
struct ModeCase {
    const char* what;
    // The steps are functions because the table is built before any map or mode exists; each looks
    // up its form and window when called.
    std::function<void(QuizMapFixture&)> start;
    std::function<QWidget*(QuizMapFixture&)> window;
    std::function<void(QuizMapFixture&)> end;
};
std::ostream& operator<<(std::ostream& os, const ModeCase& c) { return os << c.what; }

// Wrapped in a lambda, since a std::function of one argument cannot use the default seed of
// StartPractice.
const auto StartPracticeItem = [](QuizMapFixture& m) { StartPractice(m); };
const auto StartKnowledgeItem = [](QuizMapFixture& m) { m.form->Coumm1->trigger(); };
const auto PracticeWindow = [](QuizMapFixture& m) -> QWidget* { return m.form->Practice()->window(); };
const auto KnowledgeWindow = [](QuizMapFixture& m) -> QWidget* { return m.form->Knowledge()->window(); };

// Escape where the learner has just pressed on the map: the main window is the active one.
void EscapeOnTheMap(QuizMapFixture& m)
{
    m.form->activateWindow();
    // The mode's window may still be the active one; without the wait the key could be sent before
    // the main window has taken over.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m.form.get()));
    QTest::keyClick(m.form.get(), Qt::Key_Escape);
}

class ModeEnd : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeEnd, PutsTheUserWorkBackByteForByte)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    // Gives the user some work to lose. On an untouched map, a mode that threw the work away could
    // pass unnoticed.
    PaintSomething(map);
    const Work before = WorkOf(form);
    // Remembered apart from the work, because the modes switch this item themselves: on for the
    // map of what is known, off for practice.
    const bool pictureItem = form.Uloitobrzek1->isEnabled();

    GetParam().start(map);
    ASSERT_TRUE(form.WorkSetAside());
    QWidget* window = GetParam().window(map);
    // While the mode runs its window is the only one listed, so the user's own windows are put
    // away.
    EXPECT_EQ(WorkOf(form).windows, QStringList{WindowLine(*window)});
    // The map of what is known paints cells in its own colours, so the silver cell is asked of
    // practice only.
    EXPECT_TRUE(map.wholeCell(0, 0, colours::Silver) || form.Knowledge()) << "practice plays on the map as opened";
    // These items act on the user's work, which is set aside, so none of them may be used until
    // the mode ends.
    for (QAction* a : {form.Reset1, form.Load1, form.Save1, form.Zpt1, form.Znovu1, form.Souetrozlohy1,
                       form.SttyRegiony1->menuAction()})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // Some presses on the mode's map.
    map.press(map.grid.seed(0, 0));
    // In practice a press may answer a question or go on after a wrong one, and on the other map
    // it tells about a region. Whichever it is, nothing of it may remain in the user's picture.
    map.press(map.grid.seed(2, 1));
    map.press(map.grid.seed(1, 0));

    GetParam().end(map);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.WorkSetAside());
    ExpectWorkBack(WorkOf(form), before);
    EXPECT_EQ(form.Uloitobrzek1->isEnabled(), pictureItem);
    // A green flash of a right answer, still pending, never reaches the user's map.
    QTest::qWait(PracticeSession::RightShownMs + 100);
    EXPECT_TRUE(form.Image1()->bitmap().image() == before.picture);
    form.ZavriOkna();
}

// Practice is ended by its button, by Escape in either window and by closing its window; the map
// of what is known by the same ways except Escape in its own window.
INSTANTIATE_TEST_SUITE_P(
    Table, ModeEnd,
    ::testing::Values(
        ModeCase{"practice_konec", StartPracticeItem, PracticeWindow,
                 [](QuizMapFixture& m) { m.form->Practice()->window()->Konec1->click(); }},
        ModeCase{"practice_escape_in_its_window", StartPracticeItem, PracticeWindow,
                 [](QuizMapFixture& m) { QTest::keyClick(m.form->Practice()->window(), Qt::Key_Escape); }},
        ModeCase{"practice_escape_on_the_map", StartPracticeItem, PracticeWindow,
                 [](QuizMapFixture& m) { EscapeOnTheMap(m); }},
        ModeCase{"practice_window_closed", StartPracticeItem, PracticeWindow,
                 [](QuizMapFixture& m) { m.form->Practice()->window()->close(); }},
        ModeCase{"co_umim_konec", StartKnowledgeItem, KnowledgeWindow,
                 [](QuizMapFixture& m) { m.form->Knowledge()->window()->Konec1->click(); }},
        ModeCase{"co_umim_escape_on_the_map", StartKnowledgeItem, KnowledgeWindow,
                 [](QuizMapFixture& m) { EscapeOnTheMap(m); }},
        ModeCase{"co_umim_window_closed", StartKnowledgeItem, KnowledgeWindow,
                 [](QuizMapFixture& m) { m.form->Knowledge()->window()->close(); }}),
    [](const auto& info) { return std::string(info.param.what); });

// Goes from quiz to practice, back to quiz, to the map of what is known and to practice again. The
// work is noted once, before the first mode, so each switch has to keep the user's original and
// not the map of the mode before it.
TEST(OneModeAtATime, StartingOneEndsTheOneRunning)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    PaintSomething(map);
    const Work before = WorkOf(form);

    QuizSession* quiz = map.start(form.Najdinamap1);
    ASSERT_NE(quiz, nullptr);
    // QPointer turns null when the window is deleted, so the check below holds whether the ended
    // mode deletes its window or only hides it.
    QPointer<TQuizForm> quizWindow = quiz->window();
    EXPECT_TRUE(form.Procviovat1->isEnabled() && form.Coumm1->isEnabled());
    form.Procviovat1->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.QuizRunning());
    EXPECT_TRUE(!quizWindow || !quizWindow->isVisible());
    ASSERT_NE(form.Practice(), nullptr);
    QPointer<TPracticeForm> practiceWindow = form.Practice()->window();

    // The quiz items stay open to a running practice, and "Ukončit kvíz" stays the quiz's.
    EXPECT_TRUE(form.Najdinamap1->isEnabled());
    EXPECT_FALSE(form.Ukonitkvz1->isEnabled());
    form.Najdinamap1->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.QuizRunning());
    EXPECT_TRUE(!practiceWindow || !practiceWindow->isVisible());

    form.Coumm1->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(form.Knowledge(), nullptr);
    EXPECT_FALSE(form.QuizRunning());
    form.Procviovat1->trigger();
    ASSERT_NE(form.Practice(), nullptr);
    // Checked without running events in between: the old mode must be gone as soon as the new one
    // has started.
    EXPECT_EQ(form.Knowledge(), nullptr);

    form.Practice()->window()->Konec1->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.WorkSetAside());
    ExpectWorkBack(WorkOf(form), before);

    // Opening a map ends it first.
    form.Procviovat1->trigger();
    map.choose(QStringLiteral("Mapa"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.WorkSetAside());
    // The picture must be the one noted before the first mode, although Mapa was chosen while
    // practice was showing its own map.
    EXPECT_TRUE(map.bitmap().image() == before.picture);
    form.ZavriOkna();
}

TEST(KnowledgeMap, PaintsWhatIsKnownAndTellsAboutARegion)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    // A learner who found A and C many times, and never got B right.
    {
        // The inner block closes this store before the mode opens the database and reads it.
        PracticeStore store;
        // Starts a minute ago and adds 1 ms for each of the 30 * 3 + 1 = 91 answers, so they stay
        // in order and in the past, too recent for fading to change the steps.
        qint64 at = QDateTime::currentMSecsSinceEpoch() - 60'000;
        for (int i = 0; i < 30; ++i) {
            for (const char* item : {"A", "C"}) {
                PracticeAnswer a{QStringLiteral("Mapa"), QString::fromLatin1(item), 1, 0, true, 900, at++, {}, {}};
                ASSERT_TRUE(store.record(a));
            }
            // D is given here as the wrong name for B. That alone must not make D a tested region,
            // as the check of its step shows.
            PracticeAnswer b{QStringLiteral("Mapa"), QStringLiteral("B"), 2, 4, false, 900, at++, QStringLiteral("D"), {}};
            ASSERT_TRUE(store.record(b));
        }
        PracticeAnswer other{QStringLiteral("Jiná mapa"), QStringLiteral("D"), 1, 0, true, 900, at++, {}, {}};
        ASSERT_TRUE(store.record(other));
    }
    form.Coumm1->trigger();
    KnowledgeMode* mode = form.Knowledge();
    ASSERT_NE(mode, nullptr);
    // Steps run from 0, the least known, to KnowledgeSteps - 1, the best known; a region never
    // asked has no step at all.
    EXPECT_EQ(mode->stepOf(QStringLiteral("A")), std::optional<int>(KnowledgeSteps - 1));
    EXPECT_EQ(mode->stepOf(QStringLiteral("B")), std::optional<int>(0));
    EXPECT_EQ(mode->stepOf(QStringLiteral("D")), std::nullopt) << "answers on another map count there";
    EXPECT_TRUE(map.wholeCell(0, 0, KnowledgeColour(KnowledgeSteps - 1)));
    EXPECT_TRUE(map.wholeCell(3, 1, KnowledgeColour(KnowledgeSteps - 1))) << "A's further piece too";
    EXPECT_TRUE(map.wholeCell(1, 0, KnowledgeColour(0)));
    EXPECT_TRUE(map.wholeCell(3, 0, KnowledgeColour(std::nullopt)));

    TKnowledgeForm* legend = mode->window();
    // One row for each step and one more for regions not yet tried.
    ASSERT_EQ(legend->Rows.size(), static_cast<std::size_t>(KnowledgeSteps + 1));
    // Rows run from best to worst, opposite to the steps, so step 0 stands at KnowledgeSteps - 1
    // and the untried come last. The counts 2 + 1 + 5 cover the eight regions of the grid.
    EXPECT_EQ(legend->Rows.front()->text(), QStringLiteral("umím: 2"));
    EXPECT_EQ(legend->Rows[KnowledgeSteps - 1]->text(), QStringLiteral("neznám: 1"));
    EXPECT_EQ(legend->Rows.back()->text(), QStringLiteral("nezkoušeno: 5"));

    map.press(map.grid.seed(1, 0));
    EXPECT_TRUE(legend->Loblast->text().startsWith(QStringLiteral("B: neznám, odhad ")))
        << legend->Loblast->text().toStdString();
    // The word in brackets tells the kind of question: B was answered only in kind 2, naming a
    // region shown.
    EXPECT_TRUE(legend->Loblast->text().contains(QStringLiteral("špatně (poznat)")));
    map.press(map.grid.seed(3, 0));
    // Compared whole, because a region never asked must show no estimate and no list of answers.
    EXPECT_EQ(legend->Loblast->text(), QStringLiteral("D: nezkoušeno"));

    // Ctrl+E saves this map with its legend, never the user's.
    EXPECT_TRUE(form.Uloitobrzek1->isEnabled());
    const QString picture = map.folder.file(QStringLiteral("co umím.png"));
    {
        // Must exist before the saving starts: the message box is modal and would hold the test
        // until somebody closed it.
        paintfixture::ModalCloser closer;
        form.UlozObrazek(picture);
        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_EQ(closer.seen().front().name, QStringLiteral("PictureSavedBox"));
    }
    QImage saved(picture);
    ASSERT_FALSE(saved.isNull());
    EXPECT_GT(saved.height(), map.bitmap().height()) << "with its legend";
    // The map fills the top left of the picture and the legend adds height below it. Both images
    // are brought to one format first, since QImage compares unequal when formats differ.
    EXPECT_TRUE(saved.copy(0, 0, map.bitmap().width(), map.bitmap().height()).convertToFormat(QImage::Format_RGB32)
                == map.bitmap().image().convertToFormat(QImage::Format_RGB32));
    form.EndMode();
    EXPECT_FALSE(form.WorkSetAside());
}

TEST(KnowledgeMap, PracticeLeavesNoSavingOfItsPicture)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    StartPractice(map);
    EXPECT_FALSE(form.Uloitobrzek1->isEnabled());
    const QString picture = map.folder.file(QStringLiteral("obraz.png"));
    // Called directly, past the disabled menu item, to show that the saving itself refuses during
    // practice and writes no file.
    form.UlozObrazek(picture);
    EXPECT_FALSE(QFileInfo::exists(picture));
    form.EndMode();
}

} // namespace
