/*
 * Checks the learner model through what it returns: answers go in by record, chances come out by
 * predict and knowledge, and the tests compare them with one another or with a closed formula.
 * After builds a model from a short list of steps; a table of paired histories then checks which
 * of two chances is higher. The later tests cover guessing among offered names, priors, fading
 * with time, confusions and the difficulties drawn from region sizes. Each test builds its own
 * models, so no state passes between them.
 */
#include "practice/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const QString Map = QStringLiteral("07 Evropa");
const QString A = QStringLiteral("Albánie");
const QString B = QStringLiteral("Belgie");
// Times are in milliseconds. A fixed start keeps the results independent of the clock, which
// matters because knowledge fades with time.
constexpr qint64 T0 = 1'700'000'000'000;
constexpr qint64 Minute = 60'000;
constexpr qint64 Day = 24 * 60 * Minute;

// One answer about A (or another region), `at` minutes after T0.
struct Step {
    bool right;
    // 0 is an open question with no names offered; a larger number is how many names there were to
    // choose from.
    int options = 0;
    qint64 minutes = 0;
    QString item = A;
};

// Records the steps in list order without sorting them by time, which the row with an answer
// stamped earlier relies on. All answers are of kind 2, so a prediction meant to use them must ask
// for kind 2 as well.
PracticeModel After(const std::vector<Step>& history)
{
    PracticeModel model;
    for (const Step& s : history) {
        PracticeAnswer a;
        a.map = Map;
        a.item = s.item;
        a.kind = 2;
        a.options = s.options;
        a.right = s.right;
        a.at = T0 + s.minutes * Minute;
        model.record(a);
    }
    return model;
}

// Two histories, one question about A asked after each, and how the chances compare.
enum class Relation { Higher, Lower, Same };
struct HistoryRow {
    // Also becomes the test's name, so it must be unique and hold only ASCII letters, digits and
    // underscores, as GoogleTest requires.
    const char* what;
    // An empty list gives a model with no answers, so the row compares against the prior.
    std::vector<Step> history, other;
    int options;
    // When the question is asked after each history, counted from T0 and not from the last answer.
    qint64 minutes, otherMinutes;
    Relation relation; // of the first chance against the second
};
std::ostream& operator<<(std::ostream& os, const HistoryRow& row) { return os << row.what; }

class Histories : public ::testing::TestWithParam<HistoryRow> {};

TEST_P(Histories, MoveTheChanceAsLearnersDo)
{
    const HistoryRow& row = GetParam();
    const double first = After(row.history).predict(Map, A, 2, row.options, T0 + row.minutes * Minute);
    const double second = After(row.other).predict(Map, A, 2, row.options, T0 + row.otherMinutes * Minute);
    // Strict bounds hold because the rows ask open questions; with a single name offered the
    // chance would be exactly 1.
    EXPECT_GT(first, 0.0);
    EXPECT_LT(first, 1.0);
    switch (row.relation) {
    case Relation::Higher: EXPECT_GT(first, second); break;
    case Relation::Lower: EXPECT_LT(first, second); break;
    case Relation::Same: EXPECT_DOUBLE_EQ(first, second); break;
    }
}

// The fading rows ask the same history at minute 2 and after 7 * 24 * 60 = 10080 minutes, a week:
// two right answers must lose some of their effect, two wrong ones must not drift back up. In the
// last row an answer stamped at minute 50 follows one at 100 and must count just as if it too were
// stamped 100.
INSTANTIATE_TEST_SUITE_P(
    Table, Histories,
    ::testing::Values(
        HistoryRow{"right_raises", {{true}}, {}, 0, 1, 1, Relation::Higher},
        HistoryRow{"wrong_lowers", {{false}}, {}, 0, 1, 1, Relation::Lower},
        HistoryRow{"second_right_raises_again", {{true}, {true, 0, 1}}, {{true}}, 0, 2, 2, Relation::Higher},
        HistoryRow{"right_after_wrong_recovers", {{false}, {true, 0, 1}}, {{false}}, 0, 2, 2, Relation::Higher},
        HistoryRow{"right_among_two_names_says_less", {{true, 2}}, {{true}}, 0, 1, 1, Relation::Lower},
        HistoryRow{"fades_with_time", {{true}, {true, 0, 1}}, {{true}, {true, 0, 1}}, 0, 7 * 24 * 60, 2,
                   Relation::Lower},
        HistoryRow{"a_wrong_answer_does_not_fade_upwards", {{false}, {false, 0, 1}}, {{false}, {false, 0, 1}}, 0,
                   7 * 24 * 60, 2, Relation::Same},
        HistoryRow{"other_regions_leave_it_at_the_prior_moved", {{true, 0, 0, B}}, {}, 0, 1, 1, Relation::Higher},
        HistoryRow{"answer_stamped_earlier_counts_as_no_time_passed", {{true, 0, 100}, {true, 0, 50}},
                   {{true, 0, 100}, {true, 0, 100}}, 0, 200, 200, Relation::Same}),
    [](const ::testing::TestParamInfo<HistoryRow>& info) { return std::string(info.param.what); });

TEST(PracticeModel, WrongMovesByAnotherAmountThanRight)
{
    const double before = PracticeModel().predict(Map, A, 2, 0, T0);
    const double afterRight = After({{true}}).predict(Map, A, 2, 0, T0);
    const double afterWrong = After({{false}}).predict(Map, A, 2, 0, T0);
    EXPECT_GT(afterRight - before, 0.0);
    EXPECT_GT(before - afterWrong, 0.0);
    // The chance starts at 0.5, where equal steps up and down in log-odds would move it equally
    // far. The gap of 0.01 therefore shows that right and wrong answers have steps of different
    // size.
    EXPECT_GT(std::abs((afterRight - before) - (before - afterWrong)), 0.01);
}

TEST(PracticeModel, GuessingKeepsTheFloorOfOneInK)
{
    std::vector<Step> wrongs;
    for (int i = 0; i < 30; ++i)
        wrongs.push_back({false, 0, i});
    const PracticeModel model = After(wrongs);
    const double open = model.predict(Map, A, 2, 0, T0 + 40 * Minute);
    // Below 1/4, so for two to four names the plain knowledge alone would fall under the floor
    // tested next.
    EXPECT_LT(open, 0.25);
    for (int k = 2; k <= 6; ++k) {
        const double p = model.predict(Map, A, 2, k, T0 + 40 * Minute);
        EXPECT_GE(p, 1.0 / k) << k;
        // Either the learner knows the name, or guesses it with chance 1/k. With k = 4 and open =
        // 0.2 that is 0.25 + 0.75 * 0.2 = 0.4.
        EXPECT_NEAR(p, 1.0 / k + (1.0 - 1.0 / k) * open, 1e-12) << k;
    }
    EXPECT_EQ(model.predict(Map, A, 2, 1, T0), 1.0) << "one name offered is the answer";
}

TEST(PracticeModel, OpenQuestionHasNoGuessing)
{
    const PracticeModel model = After({{true}, {false, 0, 1}});
    EXPECT_DOUBLE_EQ(model.predict(Map, A, 2, 0, T0 + 5 * Minute), model.knowledge(Map, A, 2, T0 + 5 * Minute));
}

TEST(PracticeModel, MoreOptionsThanItemsCountAsTheItemsThere)
{
    PracticeModel model = After({{false}});
    // With three regions on the map, six options can hold only three different names, so the floor
    // is 1/3 and not 1/6. Two options stay two, with the higher floor of 1/2.
    model.setItems(Map, 3);
    const qint64 at = T0 + Minute;
    EXPECT_DOUBLE_EQ(model.predict(Map, A, 2, 6, at), model.predict(Map, A, 2, 3, at));
    EXPECT_GT(model.predict(Map, A, 2, 2, at), model.predict(Map, A, 2, 3, at));

    // Without a count the regions met on the map (asked or given) are the count.
    PracticeModel met;
    PracticeAnswer a;
    a.map = Map;
    a.item = A;
    a.kind = 2;
    a.options = 4;
    a.given = B;
    // A was asked and B given, so two regions are met and the four options count as two.
    met.record(a);
    EXPECT_EQ(met.items(Map), 2);
    EXPECT_DOUBLE_EQ(met.predict(Map, A, 2, 4, at), met.predict(Map, A, 2, 2, at));
}

TEST(PracticeModel, UnseenItemGetsThePrior)
{
    PracticeModel model;
    EXPECT_DOUBLE_EQ(model.predict(Map, A, 1, 0, T0), 0.5) << "nothing known: even odds";
    EXPECT_DOUBLE_EQ(model.predict(Map, A, 1, 4, T0), 0.25 + 0.75 * 0.5);
    model.setPriorDifficulty(Map, A, -1.0);
    model.setPriorDifficulty(Map, B, 1.0);
    // The chance is the logistic function of the negated difficulty: -1 gives about 0.73, and no
    // difficulty gives the 0.5 seen above.
    EXPECT_NEAR(model.predict(Map, A, 1, 0, T0), 1.0 / (1.0 + std::exp(-1.0)), 1e-12);
    EXPECT_GT(model.predict(Map, A, 1, 0, T0), model.predict(Map, B, 1, 0, T0));

    // A learner who knows the map's regions lifts the prior of every region not yet asked.
    PracticeAnswer a;
    a.map = Map;
    a.kind = 1;
    a.right = true;
    for (const char* name : {"Andorra", "Belgie", "Bělorusko"}) {
        a.item = QString::fromUtf8(name);
        model.record(a);
    }
    EXPECT_GT(model.priorKnowledge(Map), 0.0);
    // Dánsko has neither answers nor a difficulty of its own, so what the other regions taught
    // about the map is all that moves it from 0.5.
    EXPECT_DOUBLE_EQ(model.knowledge(Map, QStringLiteral("Dánsko"), 1, T0),
                     1.0 / (1.0 + std::exp(-model.priorKnowledge(Map))));
    EXPECT_DOUBLE_EQ(model.predict(QStringLiteral("08 Asie"), A, 1, 0, T0), 0.5) << "another map knows nothing of it";
}

TEST(PracticeModel, KindsAreKnownApart)
{
    const PracticeModel model = After({{true}, {true, 0, 1}, {true, 0, 2}});
    EXPECT_GT(model.knowledge(Map, A, 2, T0 + 3 * Minute), model.knowledge(Map, A, 1, T0 + 3 * Minute));
    EXPECT_EQ(model.stats(Map, A, 2).answers, 3);
    EXPECT_EQ(model.stats(Map, A, 1).answers, 0);
}

TEST(PracticeModel, FadingStopsAtThePrior)
{
    PracticeModel model;
    model.setPriorDifficulty(Map, A, -1.0);
    // Taken before any answer. The difficulty of -1 puts it near 0.73, so knowledge fading towards
    // 0.5 instead of the prior would fail below.
    const double prior = model.knowledge(Map, A, 2, T0);
    PracticeAnswer a;
    a.map = Map;
    a.item = A;
    a.kind = 2;
    a.right = true;
    a.at = T0;
    model.record(a);
    const double years = model.knowledge(Map, A, 2, T0 + 3 * 365 * Day);
    EXPECT_LT(years, model.knowledge(Map, A, 2, T0 + Minute));
    EXPECT_GE(years, prior);
    const double ages = model.knowledge(Map, A, 2, T0 + 10'000 * 365 * Day);
    EXPECT_DOUBLE_EQ(ages, prior) << "what was known before practice stays";
}

TEST(PracticeModel, ConfusionsMostOftenFirstAndBothWays)
{
    PracticeModel model;
    PracticeAnswer a;
    a.map = Map;
    a.kind = 2;
    a.options = 4;
    auto wrong = [&](const char* asked, const char* given) {
        a.item = QString::fromUtf8(asked);
        a.given = QString::fromUtf8(given);
        model.record(a);
    };
    wrong("Rakousko", "Austrálie");
    wrong("Rakousko", "Švýcarsko");
    wrong("Rakousko", "Švýcarsko");
    wrong("Slovensko", "Rakousko");
    // Švýcarsko was given twice and comes first. Slovensko is listed although it was never given
    // for Rakousko: the mix-up happened the other way round.
    EXPECT_EQ(model.confusions(Map, QStringLiteral("Rakousko")),
              QStringList({QString::fromUtf8("Švýcarsko"), QString::fromUtf8("Austrálie"), QStringLiteral("Slovensko")}));
    EXPECT_EQ(model.confusions(Map, QStringLiteral("Slovensko")), QStringList{QStringLiteral("Rakousko")});
    EXPECT_TRUE(model.confusions(Map, QStringLiteral("Polsko")).isEmpty());
}

TEST(PracticeModel, AnswerWithoutRegionTeachesNothing)
{
    PracticeModel model;
    PracticeAnswer a;
    a.map = Map;
    // The item is left empty, so the answer must be dropped whole, neither counted as a region nor
    // kept among the recent ones.
    model.record(a);
    EXPECT_EQ(model.items(Map), 0);
    EXPECT_TRUE(model.recent(Map).empty());
}

TEST(SizeDifficulties, LargerIsEasierAndNonsenseIsAverage)
{
    const std::vector<double> d = SizeDifficulties({100.0, 10'000.0, 1'000'000.0, 0.0, -5.0, NAN});
    ASSERT_EQ(d.size(), 6u);
    EXPECT_GT(d[0], d[1]);
    EXPECT_GT(d[1], d[2]);
    // The average is taken over logarithms: 100, 10,000 and 1,000,000 have the exponents 2, 4 and
    // 6, so the middle one lies exactly at the mean. The zero, negative and NaN sizes must not
    // shift it.
    EXPECT_NEAR(d[1], 0.0, 1e-12);
    EXPECT_EQ(d[3], 0.0);
    EXPECT_EQ(d[4], 0.0);
    EXPECT_EQ(d[5], 0.0);
    // Equal sizes have no spread, and dividing by it would give NaN instead of zero.
    EXPECT_EQ(SizeDifficulties({5.0, 5.0}), std::vector<double>({0.0, 0.0}));
}

} // namespace
