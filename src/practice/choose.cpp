#include "practice/choose.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How many of the last answers steer the target.
constexpr int TargetWindow = 10;
// A known region waits at most this long between reviews.
constexpr qint64 LongestWait = 30LL * 24 * 3600 * 1000;
// The share of the score that only breaks ties, so that equal regions come in random order.
constexpr double Jitter = 0.02;

// Weights of the score's parts.
// Closeness to the target outweighs the rest: a region far beyond the learner's reach teaches
// less than one at the edge of what they know. Among regions equally close, the one nearer to
// known goes first: finishing a region settles it for the next day, while spreading practice
// over many half-known ones leaves each to fade. Names offered cost a little, since recalling
// teaches more than recognising.
constexpr double NearlyKnown = 1.0;
constexpr double Comfort = 3.0;
constexpr double NewDue = 0.3;
constexpr double NamesOffered = 0.5;

// A number in [0, 1) from the raw generator: the same on every standard library, unlike the
// standard distributions.
double Uniform(std::mt19937& random) { return double(random() >> 8) / double(1u << 24); }

void Shuffle(QStringList& names, std::mt19937& random)
{
    for (qsizetype i = names.size() - 1; i > 0; --i)
        names.swapItemsAt(i, qsizetype(random() % std::uint32_t(i + 1)));
}

qint64 ReviewWait(qint64 first, int rights)
{
    qint64 wait = std::max<qint64>(0, first);
    for (int i = 1; i < rights && wait < LongestWait; ++i)
        wait *= 2;
    return std::min(wait, LongestWait);
}

} // namespace

double AdjustedTarget(double target, int rights, int answers)
{
    answers = std::clamp(answers, 0, TargetWindow);
    rights = std::clamp(rights, 0, answers);
    double adjusted = target;
    if (answers > 0) {
        const double rate = double(rights) / answers;
        adjusted += (target - rate) * answers / TargetWindow;
    }
    return std::clamp(adjusted, 0.5, 0.95);
}

int OptionsFor(double p, double target, int maxOptions, int items)
{
    const int most = std::min(maxOptions, items);
    if (most < 2 || p >= target)
        return 0;
    int best = 2;
    double bestGap = std::numeric_limits<double>::infinity();
    for (int k = 2; k <= most; ++k) {
        const double gap = std::abs(WithGuessing(p, k) - target);
        // On a tie the harder question: more names teach more.
        if (gap <= bestGap) {
            best = k;
            bestGap = gap;
        }
    }
    return best;
}

QStringList Distractors(const QString& item, int count, const QStringList& items, const QStringList& confusions,
                        const QStringList& neighbours, std::mt19937& random)
{
    const QSet<QString> offered(items.begin(), items.end());
    QSet<QString> taken{item};
    QStringList chosen;
    auto take = [&](const QStringList& from) {
        for (const QString& name : from) {
            if (chosen.size() >= count)
                return;
            if (!offered.contains(name) || taken.contains(name))
                continue;
            taken.insert(name);
            chosen << name;
        }
    };
    take(confusions);
    QStringList near = neighbours;
    Shuffle(near, random);
    take(near);
    QStringList others = items;
    Shuffle(others, random);
    take(others);
    return chosen;
}

PracticeQuestion ChooseQuestion(const PracticeModel& model, const QString& map, int kind, const QStringList& items,
                                qint64 at, std::mt19937& random)
{
    return ChooseQuestion(model, map, kind, items, at, random, PracticeContext{});
}

PracticeQuestion ChooseQuestion(const PracticeModel& model, const QString& map, int kind, const QStringList& items,
                                qint64 at, std::mt19937& random, const PracticeContext& context)
{
    // Each region once, in the caller's order (a list with repeats must not weigh a region twice).
    QStringList regions;
    {
        QSet<QString> seen;
        for (const QString& name : items)
            if (!name.isEmpty() && !seen.contains(name)) {
                seen.insert(name);
                regions << name;
            }
    }
    if (regions.isEmpty())
        return {};

    const std::vector<PracticeModel::Recent> recent = model.recent(map);
    QStringList lately = context.recent;
    for (const PracticeModel::Recent& r : recent)
        lately << r.item;
    // The last few questions' regions wait; on a small map fewer, so that one is always left.
    const int spacing = std::clamp(context.spacing, 0, int(regions.size()) - 1);
    QSet<QString> blocked;
    for (qsizetype i = 0; i < lately.size() && i < spacing; ++i)
        blocked.insert(lately[i]);

    int rights = 0, answers = 0;
    for (const PracticeModel::Recent& r : recent) {
        if (answers == TargetWindow)
            break;
        ++answers;
        rights += r.right ? 1 : 0;
    }
    const double target = AdjustedTarget(context.target, rights, answers);
    // A region is found on the map by a click: that question has no names to offer.
    const int most = kind == 1 ? 0 : std::min<int>(context.maxOptions, int(regions.size()));

    struct Candidate {
        QString item;
        double p = 0;
        PracticeItemStats stats;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(std::size_t(regions.size()));
    for (const QString& name : regions)
        candidates.push_back(Candidate{name, model.knowledge(map, name, kind, at), model.stats(map, name, kind)});

    const Candidate* best = nullptr;
    double bestScore = -std::numeric_limits<double>::infinity();
    const Candidate* longestWaiting = nullptr; // the fallback when every region rests or waits
    for (const Candidate& c : candidates) {
        const bool rests = blocked.contains(c.item);
        const bool known = c.stats.answers > 0 && c.p >= KnownLevel;
        const bool reviewDue = !known || at - c.stats.lastAt >= ReviewWait(context.reviewAfterMs, c.stats.rights);
        const double noise = Jitter * Uniform(random);
        if (!rests && (!longestWaiting || c.stats.lastAt < longestWaiting->stats.lastAt))
            longestWaiting = &c;
        if (rests || !reviewDue)
            continue;
        const int k = OptionsFor(c.p, target, most, int(regions.size()));
        const double chance = model.predict(map, c.item, kind, k, at);
        double score = NearlyKnown * c.p - Comfort * std::abs(chance - target) + noise;
        if (c.stats.answers == 0)
            score += NewDue;
        if (k > 0)
            score -= NamesOffered;
        if (score > bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    if (!best)
        best = longestWaiting ? longestWaiting : &candidates.front();

    PracticeQuestion question;
    question.item = best->item;
    const int k = OptionsFor(best->p, target, most, int(regions.size()));
    if (k == 0)
        return question;
    question.choices = Distractors(best->item, k - 1, regions, model.confusions(map, best->item),
                                   context.neighbours.value(best->item), random);
    question.choices << best->item;
    Shuffle(question.choices, random);
    question.options = int(question.choices.size());
    return question;
}
