// The quiz on every map that comes with the program: what each offers, and a round of each kind
// it offers answered right through presses at the seed points.
#include "quiz/quizfixture.h"

#include "support/casenames.h"

#include <QDir>

#include <set>

using namespace quizfixture;

namespace {

struct ShippedQuiz {
    const char* map;
    bool flags; // "Poznej vlajku"
    bool facts; // "Otázky z údajů"
};
std::ostream& operator<<(std::ostream& os, const ShippedQuiz& c) { return os << c.map; }

class ShippedMapQuiz : public ::testing::TestWithParam<ShippedQuiz> {};

TEST_P(ShippedMapQuiz, OffersItsQuizzesAndAnswersRightPresses)
{
    const ShippedQuiz& c = GetParam();
    TemporarySettings settings;
    // The atlas is read where it lies: a quiz writes nothing beside the program.
    TForm1 form(QStringLiteral(ORBELIA_ATLAS_MAPS));
    const QString name = QString::fromUtf8(c.map);
    for (QAction* a : form.Mapy1->actions())
        if (a->text() == name)
            form.Mapy1Click(a);
    ASSERT_EQ(form.Image1Tag(), 1) << c.map;
    emit form.Kvz1->aboutToShow();
    EXPECT_TRUE(form.Najdinamap1->isEnabled());
    EXPECT_EQ(form.Poznejvlajku1->isEnabled(), c.flags);
    EXPECT_EQ(form.Otzkyzdaj1->isEnabled(), c.facts);

    for (QAction* item : {form.Najdinamap1, form.Poznejvlajku1, form.Otzkyzdaj1}) {
        if (!item->isEnabled())
            continue;
        form.QuizRandom.seed(3);
        item->trigger();
        QuizSession* quiz = form.Quiz();
        ASSERT_NE(quiz, nullptr);
        ASSERT_EQ(quiz->questions().size(), static_cast<std::size_t>(RoundSize)) << item->text().toStdString();
        std::set<int> answers;
        while (!quiz->summaryShown()) {
            const QuizQuestion& q = *quiz->question();
            EXPECT_TRUE(answers.insert(q.answer).second) << "a region once a round";
            const QPoint seed = quiz->map().region(q.answer)->seed;
            form.Image1MouseDown(Qt::LeftButton, seed.x(), seed.y());
        }
        EXPECT_EQ(quiz->rightAnswers(), RoundSize) << item->text().toStdString();
        form.Ukonitkvz1->trigger();
        emit form.Kvz1->aboutToShow();
    }
}

INSTANTIATE_TEST_SUITE_P(DefaultAtlas, ShippedMapQuiz,
                         ::testing::Values(ShippedQuiz{"01 Ostrava", false, false},
                                           ShippedQuiz{"02 Moravsko", false, false},
                                           ShippedQuiz{"03 Česko kraje", false, true},
                                           ShippedQuiz{"04 Česko okresy", false, true},
                                           ShippedQuiz{"05 Slovensko okresy", false, true},
                                           ShippedQuiz{"06 Polsko", false, true},
                                           ShippedQuiz{"07 Evropa", true, true},
                                           ShippedQuiz{"08 Asie", true, true},
                                           ShippedQuiz{"09 Afrika", true, true},
                                           ShippedQuiz{"10 Severní Amerika", true, true},
                                           ShippedQuiz{"11 Jižní Amerika", true, true},
                                           ShippedQuiz{"12 Austrálie a Oceánie", true, true}),
                         [](const auto& info) { return CaseName(info.param.map); });

} // namespace
