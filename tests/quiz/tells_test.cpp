// What the quiz window tells and how it fits: the right answer named after a skip, "Znovu" from
// the result, no best result from a round without an answer, and no text of the window ever cut,
// measured as laid out, on the shipped maps with their longest texts.
#include "quiz/quizfixture.h"

#include "platform/placement.h"
#include "support/casenames.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

using namespace quizfixture;

namespace {

// Every shown label, check box and button of the window at least as large as its text needs:
// a wrapped text as tall as its lines at the width it got, any other its whole size hint.
void ExpectNothingCut(TQuizForm* window, const std::string& when)
{
    // Lets pending layout and resize events run first; otherwise the sizes read below could be
    // those from before the last change of text.
    QCoreApplication::processEvents();
    SCOPED_TRACE(when);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Hidden widgets are passed over, as their sizes need not be up to date. Check boxes come
        // in as abstract buttons.
        if (!w->isVisible() || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
            continue;
        const auto* label = qobject_cast<QLabel*>(w);
        // A widget that is no label must be a button here, by the test above, so the second cast
        // cannot give null.
        const std::string what = w->objectName().toStdString() + " \""
                                 + (label ? label->text() : qobject_cast<QAbstractButton*>(w)->text()).toStdString()
                                 + "\"";
        if (label && label->wordWrap()) {
            // The text is wrapped at the width the label really got, inside its frame and margins.
            // The height of 100000 stands for no limit, so the rectangle returned is as tall as
            // the lines need. The second check asks the label itself, margins counted in.
            const QRect room = label->contentsRect();
            const QRect needed = label->fontMetrics().boundingRect(QRect(room.topLeft(), QSize(room.width(), 100000)),
                                                                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, label->text());
            EXPECT_GE(room.height(), needed.height()) << what;
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << what;
            continue;
        }
        EXPECT_GE(w->width(), w->sizeHint().width()) << what;
        EXPECT_GE(w->height(), w->sizeHint().height()) << what;
        if (const auto* box = qobject_cast<QCheckBox*>(w)) {
            // The caption as drawn: a box the width of its hint shows it whole.
            EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->text())) << what;
        }
    }
    // childrenRect leaves out hidden children, so only what is shown has to lie inside.
    EXPECT_TRUE(window->rect().contains(window->childrenRect())) << "inside the window";
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(OuterGeometry(*window))) << "on the screen";
}

struct FitCase {
    const char* map;
    QuizKind kind;
};
// GoogleTest prints the parameter of a failed case through this operator, which it finds because
// it stands in the namespace of the type.
std::ostream& operator<<(std::ostream& os, const FitCase& c) { return os << c.map << " " << static_cast<int>(c.kind); }

class QuizWindowFits : public ::testing::TestWithParam<FitCase> {};

// A round of every region, each question asked, skipped (the answer named) and gone on from.
TEST_P(QuizWindowFits, NoTextIsCut)
{
    const FitCase& c = GetParam();
    // Declared before the form, so it is in place while the form is built and goes only after the
    // form is gone.
    TemporarySettings settings;
    TForm1 form(QStringLiteral(ORBELIA_ATLAS_MAPS));
    OpenMap(form, c.map);
    ASSERT_EQ(form.Image1Tag(), 1);
    form.show();
    // Stands in for opening the menu; whether the chosen item is enabled is read after it.
    emit form.Kvz1->aboutToShow();
    QAction* item = c.kind == QuizKind::RecogniseFlag ? form.Poznejvlajku1
                    : c.kind == QuizKind::Facts       ? form.Otzkyzdaj1
                                                      : form.Poznejzem1;
    ASSERT_TRUE(item->isEnabled());
    // A fixed seed, set before the round is drawn, so that a text found cut turns up again on the
    // next run.
    form.QuizRandom.seed(5);
    item->trigger();
    QuizSession* quiz = form.Quiz();
    ASSERT_NE(quiz, nullptr);
    TQuizForm* window = quiz->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Switches to a round of every region. The size check below proves that it took effect, since
    // an ordinary round has no more than RoundSize questions and would show fewer of the texts.
    window->Vsechnauzemi1->click();
    ASSERT_TRUE(window->Vsechnauzemi1->isChecked());
    ASSERT_GT(quiz->questions().size(), static_cast<std::size_t>(RoundSize));
    while (!quiz->summaryShown()) {
        // Kept as a string because it also labels the second measurement, made when the answer is
        // on show.
        const std::string text = window->Lotazka->text().toStdString();
        if (c.kind == QuizKind::RecogniseFlag)
            EXPECT_EQ(window->Lotazka->text(), QStringLiteral("Najdi na mapě, čí je tato vlajka."));
        ExpectNothingCut(window, "asked: " + text);
        // The first Enter skips the question and shows the answer, the second goes on. The window
        // is measured in both states, as the named answer needs room too.
        QTest::keyClick(window, Qt::Key_Return);
        ASSERT_TRUE(quiz->answerShown());
        ExpectNothingCut(window, "answer shown: " + text);
        QTest::keyClick(window, Qt::Key_Return);
    }
    ExpectNothingCut(window, "the round's result");
    form.Ukonitkvz1->trigger();
}

INSTANTIATE_TEST_SUITE_P(DefaultAtlas, QuizWindowFits,
                         ::testing::Values(FitCase{"07 Evropa", QuizKind::RecogniseFlag},
                                           FitCase{"10 Severní Amerika", QuizKind::RecogniseRegion},
                                           FitCase{"06 Polsko", QuizKind::Facts},
                                           FitCase{"09 Afrika", QuizKind::Facts}),
                         [](const auto& info) {
                             // GoogleTest wants unique case names of letters, digits and
                             // underscores. Map names hold spaces and accents, so they go through
                             // CaseName, and the kind's number is added to tell cases apart.
                             return CaseName(info.param.map) + "Kind" + std::to_string(static_cast<int>(info.param.kind));
                         });

// The parameter is the kind of quiz, so the restart is tried both with presses on the map and with
// the name buttons.
class Again : public ::testing::TestWithParam<QuizKind> {};

// Plays one round to its result with a score of exactly 1, then restarts it. The score and the
// position are no longer zero by then, so the zeros checked afterwards come from the restart.
TEST_P(Again, StartsTheSameQuizFromTheResult)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    QuizSession* quiz = map.start(GetParam() == QuizKind::FindOnMap ? form.Najdinamap1 : form.Poznejzem1);
    ASSERT_NE(quiz, nullptr);
    TQuizForm* window = quiz->window();
    EXPECT_FALSE(window->Znovu1->isVisible()) << "only with the result";
    // The first question answered right, the rest skipped and gone on from.
    if (GetParam() == QuizKind::FindOnMap) {
        map.press(quiz->question()->answer == 9 ? map.grid.disc() : map.seedOf(quiz->question()->answer));
    } else {
        // The button is found by the place of the answer among the choices, as the two share one
        // order. The reference is used only up to the click, which moves the round on.
        const std::vector<int>& choices = quiz->question()->choices;
        window->Volby[static_cast<std::size_t>(std::find(choices.begin(), choices.end(), quiz->question()->answer)
                                               - choices.begin())]
            ->click();
    }
    while (!quiz->summaryShown()) {
        window->Preskocit1->click();
        window->Dalsi1->click();
    }
    // Skipped questions add nothing, so only the first answer counts.
    EXPECT_EQ(quiz->rightAnswers(), 1);
    ASSERT_TRUE(window->Znovu1->isVisible());
    EXPECT_FALSE(window->Preskocit1->isVisible());
    EXPECT_FALSE(window->Dalsi1->isVisible());

    window->Znovu1->click();
    // The restart reuses the session and its window, so the pointers taken before it are still the
    // ones to check.
    EXPECT_EQ(form.Quiz(), quiz);
    EXPECT_EQ(quiz->kind(), GetParam());
    EXPECT_FALSE(quiz->summaryShown());
    EXPECT_EQ(quiz->questionIndex(), 0u);
    EXPECT_EQ(quiz->rightAnswers(), 0);
    EXPECT_TRUE(quiz->misses().empty());
    EXPECT_EQ(quiz->questions().size(), 8u);
    EXPECT_FALSE(window->Znovu1->isVisible());
    EXPECT_TRUE(window->Preskocit1->isVisible());
    EXPECT_EQ(window->Lporadi->text(), QStringLiteral("1 / 8"));
    // The name buttons belong to the kind that offers names; when finding on the map they stay
    // hidden.
    EXPECT_EQ(window->Volby[0]->isVisible(), GetParam() == QuizKind::RecogniseRegion);
    // The map as opened again, but for the region asked about now.
    for (const int r : {2, 3, 4, 5, 6, 7})
        if (r != quiz->question()->answer)
            EXPECT_EQ(map.at(map.seedOf(r)), colours::Silver) << r;
    form.Ukonitkvz1->trigger();
}

INSTANTIATE_TEST_SUITE_P(Kinds, Again, ::testing::Values(QuizKind::FindOnMap, QuizKind::RecogniseRegion),
                         [](const auto& info) {
                             // The kinds are spelled out, so a failed case can be told by its
                             // name.
                             return std::string(info.param == QuizKind::FindOnMap ? "FindOnMap" : "RecogniseRegion");
                         });

// Three rounds in a fixed order: skipped through with nothing kept yet, answered in full, skipped
// through again. The first must leave no result and the last must leave the kept one alone.
TEST(BestResult, ARoundWithoutAnAnswerIsNone)
{
    QuizMapFixture map;
    map.open();
    TForm1& form = *map.form;
    // Plays one round, all answered or all skipped, and returns the best result as the user sees
    // it.
    const auto play = [&](bool answer) {
        QuizSession* quiz = map.start(form.Najdinamap1);
        while (!quiz->summaryShown()) {
            if (answer) {
                map.press(quiz->question()->answer == 9 ? map.grid.disc() : map.seedOf(quiz->question()->answer));
            } else {
                // Two presses of Enter for each question: one to show the answer, one to go on.
                QTest::keyClick(quiz->window(), Qt::Key_Return);
                QTest::keyClick(quiz->window(), Qt::Key_Return);
            }
        }
        // A hidden label counts as an empty text, whatever it still holds. It is read before the
        // quiz is ended.
        const QString best = quiz->window()->Lnejlepsi->isVisible() ? quiz->window()->Lnejlepsi->text() : QString();
        EXPECT_TRUE(quiz->window()->Lvysledek->text().startsWith(
            QStringLiteral("Správně: %1 / 8").arg(answer ? 8 : 0)));
        form.Ukonitkvz1->trigger();
        return best;
    };
    const int kind = static_cast<int>(QuizKind::FindOnMap);
    EXPECT_EQ(play(false), QString());
    EXPECT_FALSE(BestResult(QStringLiteral("Mapa"), kind, 8).has_value()) << "skipped through: nothing kept";
    EXPECT_TRUE(play(true).startsWith(QStringLiteral("Nejlepší: 8 / 8")));
    const std::optional<QuizResult> kept = BestResult(QStringLiteral("Mapa"), kind, 8);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(play(false).startsWith(QStringLiteral("Nejlepší: 8 / 8"))) << "the best kept still shows";
    const std::optional<QuizResult> after = BestResult(QStringLiteral("Mapa"), kind, 8);
    ASSERT_TRUE(after.has_value());
    // Count and time are both compared, so a kept result replaced by one with the same count would
    // show as well.
    EXPECT_EQ(after->right, kept->right);
    EXPECT_EQ(after->ms, kept->ms);
}

} // namespace
