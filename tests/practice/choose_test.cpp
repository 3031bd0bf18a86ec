/*
 * Checks how the next practice question is picked from a learner's recorded answers, and how many
 * names, and which, are offered with it. Most tests build a history in a `PracticeModel` through
 * `Answer`, then call `ChooseQuestion` at a later moment; several loop, recording the answer to
 * each question before asking for the next, so that every choice sees the history so far. Times
 * are passed in as numbers and the generators have fixed seeds, so no result hangs on the clock or
 * on real chance. The last tests call the helper functions `Distractors`, `AdjustedTarget` and
 * `OptionsFor` directly with worked values.
 */
#include "practice/choose.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

const QString Map = QStringLiteral("07 Evropa");
// Times are counted in milliseconds, as `Minute` shows. A fixed start keeps the gaps between
// answers the same on every run.
constexpr qint64 T0 = 1'700'000'000'000;
constexpr qint64 Minute = 60'000;
constexpr qint64 Day = 24 * 60 * Minute;

// The number in a name is its index, so `items[5]` is "R5"; the tests rely on this when they pick
// regions by position.
QStringList Regions(int n)
{
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << QStringLiteral("R%1").arg(i);
    return names;
}

// Records one answer on `Map`. The defaults, no options and nothing given, describe an open
// question; a test about confusions passes both.
void Answer(PracticeModel& model, const QString& item, int kind, bool right, qint64 at, int options = 0,
            const QString& given = {})
{
    PracticeAnswer a;
    a.map = Map;
    a.item = item;
    a.kind = kind;
    a.options = options;
    a.right = right;
    a.at = at;
    a.given = given;
    model.record(a);
}

// A region answered right often enough to count as known for a while.
void Learn(PracticeModel& model, const QString& item, int kind, qint64 at)
{
    // All answers fall at the same moment `at`, so no time passes between them. The margin of 0.05
    // lifts the region clear of `KnownLevel` rather than just onto it.
    for (int i = 0; model.knowledge(Map, item, kind, at) < KnownLevel + 0.05; ++i) {
        // Ends the loop should the level never be reached. The assertion leaves only this
        // function; the calling test runs on.
        ASSERT_LT(i, 100);
        Answer(model, item, kind, true, at);
    }
}

struct SpacingRow {
    const char* what;
    int regions;
    int spacing; // the spacing expected: the context's, or fewer on a small map
};
std::ostream& operator<<(std::ostream& os, const SpacingRow& row) { return os << row.what; }

class NoRepeat : public ::testing::TestWithParam<SpacingRow> {};

TEST_P(NoRepeat, WithinTheLastFewQuestions)
{
    const SpacingRow& row = GetParam();
    const QStringList items = Regions(row.regions);
    PracticeModel model;
    std::mt19937 random(7);
    QStringList asked;
    for (int q = 0; q < 60; ++q) {
        const qint64 at = T0 + q * 10'000;
        const PracticeQuestion question = ChooseQuestion(model, Map, 1, items, at, random);
        ASSERT_TRUE(items.contains(question.item));
        // Looks back over at most `spacing` questions, fewer at the start. With a spacing of 2 and
        // five asked, it compares with `asked[4]` and `asked[3]`.
        for (int back = 1; back <= row.spacing && back <= asked.size(); ++back)
            EXPECT_NE(question.item, asked[asked.size() - back]) << "question " << q;
        asked << question.item;
        // Questions 0, 3, 6 and so on are answered wrong, so the history mixes both kinds. The
        // answer is recorded only after the choice was checked.
        Answer(model, question.item, 1, q % 3 != 0, at);
    }
}

// On a small map the spacing must leave one region to ask: with three regions the last two are
// barred and one remains, with two regions they simply take turns.
INSTANTIATE_TEST_SUITE_P(Table, NoRepeat,
                         ::testing::Values(SpacingRow{"many_regions", 30, PracticeContext{}.spacing},
                                           SpacingRow{"three_regions", 3, 2}, SpacingRow{"two_regions", 2, 1}),
                         [](const ::testing::TestParamInfo<SpacingRow>& info) { return std::string(info.param.what); });

TEST(ChooseQuestion, OneRegionIsAskedAgainAndNoneGivesNoQuestion)
{
    PracticeModel model;
    std::mt19937 random(1);
    Answer(model, QStringLiteral("R0"), 1, true, T0);
    // R0 was answered at this very moment, yet it is the only region, so the spacing has to give
    // way.
    EXPECT_EQ(ChooseQuestion(model, Map, 1, {QStringLiteral("R0")}, T0, random).item, QStringLiteral("R0"));
    const PracticeQuestion none = ChooseQuestion(model, Map, 1, {}, T0, random);
    EXPECT_TRUE(none.item.isEmpty());
    EXPECT_EQ(none.options, 0);
    EXPECT_TRUE(none.choices.isEmpty());
}

TEST(ChooseQuestion, KnownRegionRestsUntilItsReview)
{
    const QStringList items = Regions(10);
    PracticeModel model;
    Learn(model, items[0], 1, T0);
    std::mt19937 random(3);
    // Within the session the known region never comes back while others are left to learn.
    for (int q = 0; q < 40; ++q) {
        // The questions run from one minute to seven and a half minutes after R0 was learnt (60 s
        // + 39 x 10 s = 450 s).
        const qint64 at = T0 + Minute + q * 10'000;
        const PracticeQuestion question = ChooseQuestion(model, Map, 1, items, at, random);
        ASSERT_NE(question.item, items[0]) << "question " << q;
        // Always wrong, so the other nine regions stay unlearnt and there is always something else
        // to ask.
        Answer(model, question.item, 1, false, at);
    }
}

TEST(ChooseQuestion, KnownRegionComesBackWhenDue)
{
    // Every region known from the start; R0 answered once three days ago (due), R5 answered
    // often four days ago (waits longer), the rest an hour ago (not due yet).
    const QStringList items = Regions(10);
    PracticeModel model;
    for (const QString& item : items)
        model.setPriorDifficulty(Map, item, -4.0);
    // Twelve right answers against R0's single one: R5 has the older last answer but can rest
    // longer, so age alone must not decide below.
    for (int i = 0; i < 12; ++i)
        Answer(model, items[5], 1, true, T0 - Day);
    Answer(model, items[0], 1, true, T0);
    for (int i = 1; i < 10; ++i)
        if (i != 5)
            Answer(model, items[i], 1, true, T0 + 3 * Day);
    std::mt19937 random(3);
    // At this time R0 was last answered 3 days and 1 hour ago, R5 4 days and 1 hour ago, the
    // others 1 hour ago.
    EXPECT_EQ(ChooseQuestion(model, Map, 1, items, T0 + 3 * Day + 60 * Minute, random).item, items[0]);
    // None due: the one waiting longest.
    PracticeModel rested;
    for (const QString& item : items)
        rested.setPriorDifficulty(Map, item, -4.0);
    // One answer each, a minute apart: at the question R0 has waited ten minutes and R9 only one.
    for (int i = 0; i < 10; ++i)
        Answer(rested, items[i], 1, true, T0 + i * Minute);
    EXPECT_EQ(ChooseQuestion(rested, Map, 1, items, T0 + 10 * Minute, random).item, items[0]);
}

TEST(ChooseQuestion, NewRegionsAreMixedIn)
{
    const QStringList items = Regions(20);
    PracticeModel model;
    std::mt19937 random(11);
    QSet<QString> met;
    for (int q = 0; q < 40; ++q) {
        const qint64 at = T0 + q * 10'000;
        const PracticeQuestion question = ChooseQuestion(model, Map, 1, items, at, random);
        met.insert(question.item);
        Answer(model, question.item, 1, q % 4 != 0, at);
    }
    // Three answers in four are right here, so regions do get learnt; new ones must still come in
    // among the repeats.
    EXPECT_GE(met.size(), 12) << "forty questions on twenty regions reach most of them";
    EXPECT_LT(met.size(), 20 + 1);
}

TEST(ChooseQuestion, FindOnTheMapIsOpenAndNamingOffersNames)
{
    const QStringList items = Regions(10);
    PracticeModel model;
    std::mt19937 random(5);
    const PracticeQuestion find = ChooseQuestion(model, Map, 1, items, T0, random);
    EXPECT_EQ(find.options, 0);
    EXPECT_TRUE(find.choices.isEmpty()) << "an open question offers no names";

    // A region the learner does not know is named among names; one known well is typed.
    PracticeModel names;
    // Six rounds over R0 and R1, all wrong, so both are badly known and naming them should come
    // with names.
    for (int i = 0; i < 6; ++i)
        for (const QString& item : items.mid(0, 2))
            Answer(names, item, 2, false, T0 + i * Minute);
    PracticeContext only;
    // Without spacing, neither region is held back for having been asked lately.
    only.spacing = 0;
    const PracticeQuestion hard = ChooseQuestion(names, Map, 2, {items[0]}, T0 + Day, random, only);
    EXPECT_EQ(hard.options, 0) << "one region alone: nothing to choose among";
    const PracticeQuestion among = ChooseQuestion(names, Map, 2, items.mid(0, 1) + items.mid(1, 1), T0 + Day, random, only);
    EXPECT_EQ(among.options, 2);
    // Compared as sets, since the order in which the names are offered is not what is checked.
    EXPECT_EQ(QSet<QString>(among.choices.begin(), among.choices.end()), QSet<QString>({items[0], items[1]}));
}

struct ChoicesRow {
    const char* what;
    int regions;
    int wrongAnswers; // how badly the learner knows the regions: more wrong, more names
    int maxOptions;
};
std::ostream& operator<<(std::ostream& os, const ChoicesRow& row) { return os << row.what; }

class Choices : public ::testing::TestWithParam<ChoicesRow> {};

TEST_P(Choices, HoldTheAnswerOnceAmongRegionsOfTheMap)
{
    const ChoicesRow& row = GetParam();
    const QStringList items = Regions(row.regions);
    PracticeModel model;
    for (const QString& item : items)
        for (int i = 0; i < row.wrongAnswers; ++i)
            Answer(model, item, 2, false, T0 + i * Minute);
    PracticeContext context;
    context.maxOptions = row.maxOptions;
    std::mt19937 random(17);
    // No answer is recorded in this loop, so the history stays as it is; only the time and the
    // state of the generator move on.
    for (int q = 0; q < 10; ++q) {
        const PracticeQuestion question = ChooseQuestion(model, Map, 2, items, T0 + Day + q * Minute, random, context);
        ASSERT_TRUE(items.contains(question.item));
        EXPECT_EQ(question.options, int(question.choices.size()));
        // Both limits hold at once: three regions with six names allowed give at most three.
        EXPECT_LE(question.options, std::min(row.maxOptions, row.regions));
        // An open question has an empty list, as the size check above has confirmed, and the
        // checks below would fail on it.
        if (question.options == 0)
            continue;
        EXPECT_GE(question.options, 2);
        EXPECT_EQ(question.choices.count(question.item), 1);
        EXPECT_EQ(QSet<QString>(question.choices.begin(), question.choices.end()).size(), question.choices.size());
        for (const QString& c : question.choices)
            EXPECT_TRUE(items.contains(c)) << qPrintable(c);
    }
}

// "open_only" allows no names at all, so each of its questions must be open although the regions
// are badly known.
INSTANTIATE_TEST_SUITE_P(
    Table, Choices,
    ::testing::Values(ChoicesRow{"unknown_map_of_ten", 10, 6, 6}, ChoicesRow{"half_known_map", 10, 1, 6},
                      ChoicesRow{"two_regions", 2, 6, 6}, ChoicesRow{"three_regions_six_names", 3, 6, 6},
                      ChoicesRow{"at_most_three_names", 10, 6, 3}, ChoicesRow{"open_only", 10, 6, 0}),
    [](const ::testing::TestParamInfo<ChoicesRow>& info) { return std::string(info.param.what); });

TEST(Distractors, ConfusionsFirstThenNeighboursThenOthers)
{
    const QStringList items = Regions(12);
    std::mt19937 random(23);
    const QStringList confusions{items[5], QStringLiteral("Atlantis"), items[0], items[7]};
    const QStringList neighbours{items[2], items[3], items[7]};
    // Of the confusions, "Atlantis" is not on the map and R0 is the answer itself, which leaves R5
    // and R7, in the order given.
    const QStringList two = Distractors(items[0], 2, items, confusions, neighbours, random);
    EXPECT_EQ(two, QStringList({items[5], items[7]})) << "regions off the map and the item itself are skipped";
    const QStringList four = Distractors(items[0], 4, items, confusions, neighbours, random);
    ASSERT_EQ(four.size(), 4);
    EXPECT_EQ(four.mid(0, 2), QStringList({items[5], items[7]}));
    // R7 stands in both lists but is used once, so the neighbours fill the last two places with R2
    // and R3, in either order.
    EXPECT_EQ(QSet<QString>(four.begin() + 2, four.end()), QSet<QString>({items[2], items[3]}));
    // Asking for more than there are gives what there is: twelve regions less the answer.
    const QStringList all = Distractors(items[0], 40, items, confusions, neighbours, random);
    EXPECT_EQ(all.size(), 11) << "every other region once";
}

TEST(ChooseQuestion, OffersTheRegionsTheLearnerConfused)
{
    const QStringList items = Regions(12);
    PracticeModel model;
    for (int i = 0; i < 5; ++i)
        Answer(model, items[0], 2, false, T0 + i * Minute, 4, items[9]);
    PracticeContext context;
    context.recent = QStringList{items[4], items[9], items[10], items[11]}; // so R0 is the one left
    context.neighbours.insert(items[0], {items[4]});
    std::mt19937 random(29);
    const PracticeQuestion question = ChooseQuestion(model, Map, 2, {items[0], items[4], items[9], items[10], items[11]},
                                                     T0 + Day, random, context);
    ASSERT_EQ(question.item, items[0]);
    // One of the options is the answer, so with two there is room for a single wrong name, which
    // must be R9; a third brings in R4, the neighbour.
    ASSERT_GE(question.options, 2);
    EXPECT_TRUE(question.choices.contains(items[9])) << "the confusion before the neighbour";
    if (question.options >= 3)
        EXPECT_TRUE(question.choices.contains(items[4]));
}

TEST(ChooseQuestion, SameSeedSameQuestions)
{
    const QStringList items = Regions(40);
    // Each run starts with a new model and a new generator, so the seed is the only thing that
    // differs between runs.
    auto run = [&](unsigned seed) {
        PracticeModel model;
        std::mt19937 random(seed);
        QStringList asked;
        for (int q = 0; q < 30; ++q) {
            const qint64 at = T0 + q * 10'000;
            const PracticeQuestion question = ChooseQuestion(model, Map, 2, items, at, random);
            // The names are joined in the order offered, so a changed order counts as a difference
            // too.
            asked << question.item + QLatin1Char(':') + question.choices.join(QLatin1Char(','));
            // Every third answer is right; the others give `items[q]` as the mistaken name. `q`
            // stays below 30, within the forty regions.
            Answer(model, question.item, 2, q % 3 == 0, at, question.options, q % 3 == 0 ? QString() : items[q]);
        }
        return asked;
    };
    EXPECT_EQ(run(42), run(42));
    EXPECT_NE(run(42), run(43));
}

struct TargetRow {
    const char* what;
    int rights, answers;
    double expected;
};
std::ostream& operator<<(std::ostream& os, const TargetRow& row) { return os << row.what; }

class Target : public ::testing::TestWithParam<TargetRow> {};

TEST_P(Target, FollowsTheLastTenAnswers)
{
    EXPECT_NEAR(AdjustedTarget(0.75, GetParam().rights, GetParam().answers), GetParam().expected, 1e-12);
}

// At a target of 0.75, ten answers should bring 7.5 right. Ten right are 2.5 too many and lower
// the target by 0.25 to 0.5; none right of two is 1.5 too few and raises it by 0.15 to 0.9. Five
// of ten are 2.5 too few, yet the target rises only to 0.95, so it stays below certainty.
INSTANTIATE_TEST_SUITE_P(Table, Target,
                         ::testing::Values(TargetRow{"no_answers", 0, 0, 0.75}, TargetRow{"on_target", 3, 4, 0.75},
                                           TargetRow{"too_hard_aims_easier", 5, 10, 0.95},
                                           TargetRow{"too_easy_aims_harder", 10, 10, 0.5},
                                           TargetRow{"few_answers_weigh_little", 0, 2, 0.9},
                                           TargetRow{"more_than_ten_count_as_ten", 20, 20, 0.5}),
                         [](const ::testing::TestParamInfo<TargetRow>& info) { return std::string(info.param.what); });

// The arguments are the chance of knowing the answer, the target, the most names allowed and the
// number of regions. Someone who knows it with 0.7 and otherwise guesses among six names is right
// with 0.7 + 0.3 / 6 = 0.75, just the target, hence six.
TEST(OptionsFor, NamesAsManyAsTheTargetAllows)
{
    EXPECT_EQ(OptionsFor(0.8, 0.75, 6, 50), 0) << "likely right: an open question";
    EXPECT_EQ(OptionsFor(0.0, 0.75, 6, 50), 2) << "hopeless: the fewest names";
    EXPECT_EQ(OptionsFor(0.7, 0.75, 6, 50), 6);
    EXPECT_EQ(OptionsFor(0.7, 0.75, 6, 4), 4) << "no more names than regions";
    // A limit of one name, or a map of one region, leaves nothing to choose among, so the question
    // is open even for a weak learner.
    EXPECT_EQ(OptionsFor(0.3, 0.75, 1, 50), 0);
    EXPECT_EQ(OptionsFor(0.3, 0.75, 6, 1), 0);
}

} // namespace
