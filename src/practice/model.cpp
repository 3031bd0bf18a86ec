#include "practice/model.h"

#include <algorithm>
#include <cmath>

namespace {

double Logistic(double logit) { return 1.0 / (1.0 + std::exp(-logit)); }

// The Elo step after `seen` answers: large while the estimate rests on little, smaller as it
// settles.
double Step(double step, double shrink, int seen) { return step / (1.0 + shrink * seen); }

// Time runs forward only: an answer stamped before the one already recorded (a clock set back, a
// database merged out of order) counts as given at the same moment.
qint64 Elapsed(qint64 since, qint64 at) { return std::max<qint64>(0, at - since); }

} // namespace

double WithGuessing(double p, int choices)
{
    if (choices <= 0)
        return p;
    if (choices == 1)
        return 1.0;
    const double guess = 1.0 / choices;
    return guess + (1.0 - guess) * p;
}

std::vector<double> SizeDifficulties(const std::vector<double>& sizes, double weight)
{
    std::vector<double> logs;
    for (double size : sizes)
        if (size > 0 && std::isfinite(size))
            logs.push_back(std::log(size));
    std::vector<double> difficulties(sizes.size(), 0.0);
    if (logs.size() < 2)
        return difficulties;
    double mean = 0;
    for (double l : logs)
        mean += l;
    mean /= double(logs.size());
    double variance = 0;
    for (double l : logs)
        variance += (l - mean) * (l - mean);
    const double spread = std::sqrt(variance / double(logs.size()));
    if (spread <= 0)
        return difficulties;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i] > 0 && std::isfinite(sizes[i]))
            difficulties[i] = -weight * (std::log(sizes[i]) - mean) / spread;
    return difficulties;
}

const PracticeModel::ItemKind* PracticeModel::find(const Map& map, const QString& item, int kind) const
{
    const auto region = map.regions.constFind(item);
    if (region == map.regions.cend())
        return nullptr;
    for (const ItemKind& k : region->kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

double PracticeModel::currentLogit(const ItemKind& state, qint64 at) const
{
    // Only what practice added fades: the level the learner came with stays.
    if (state.logit <= state.prior)
        return state.logit;
    const PracticeParameters& p = m_parameters;
    const double dt = double(Elapsed(state.stats.lastAt, at));
    const double kept =
        std::max(0.0, 1.0 - p.fade * std::log1p(dt / p.fadeUnitMs) / (1.0 + p.steadying * state.stats.rights));
    return state.prior + (state.logit - state.prior) * kept;
}

int PracticeModel::choicesCounted(const Map& map, int options) const
{
    if (options <= 0)
        return 0;
    int items = map.items;
    if (items <= 0 && map.regions.size() >= 2)
        items = int(map.regions.size());
    return items > 0 ? std::min(options, items) : options;
}

void PracticeModel::setItems(const QString& map, int items) { m_maps[map].items = std::max(0, items); }

int PracticeModel::items(const QString& map) const
{
    const auto m = m_maps.constFind(map);
    if (m == m_maps.cend())
        return 0;
    return m->items > 0 ? m->items : int(m->regions.size());
}

void PracticeModel::setPriorDifficulty(const QString& map, const QString& item, double difficulty)
{
    if (!std::isfinite(difficulty))
        return;
    Item& region = m_maps[map].regions[item];
    // Once answers have moved the difficulty they know better than a fact about the region.
    bool answered = false;
    for (const ItemKind& k : region.kinds)
        answered = answered || k.stats.answers > 0;
    if (!answered)
        region.difficulty = difficulty;
}

void PracticeModel::record(const PracticeAnswer& answer)
{
    if (answer.item.isEmpty())
        return;
    const PracticeParameters& p = m_parameters;
    Map& map = m_maps[answer.map];
    const int choices = choicesCounted(map, answer.options);
    const double outcome = answer.right ? 1.0 : 0.0;
    {
        Item& item = map.regions[answer.item];
        auto state = std::find_if(item.kinds.begin(), item.kinds.end(),
                                  [&](const ItemKind& k) { return k.kind == answer.kind; });
        double before = 0;   // the knowledge the answer moves: where the last one left it
        double expected = 0; // the chance of this answer: with fading and guessing
        if (state == item.kinds.end()) {
            // The first answer to this region and kind: it tells about the learner's map and
            // about the region, and starts the region's own knowledge from what was expected.
            before = map.knowledge - item.difficulty;
            const double surprise = outcome - WithGuessing(Logistic(before), choices);
            map.knowledge += Step(p.learnerStep, p.learnerShrink, map.firstAnswers++) * surprise;
            item.difficulty -= Step(p.itemStep, p.itemShrink, item.firstAnswers++) * surprise;
            item.kinds.push_back(ItemKind{answer.kind, item.difficulty, 0, before, {}});
            state = item.kinds.end() - 1;
            expected = WithGuessing(Logistic(before), choices);
        } else {
            // Fading lowers the chance of this answer, and so makes a right one move the
            // knowledge more; the move starts partway back up from the faded level, since part
            // of what is recalled again after a pause was not lost.
            const double faded = currentLogit(*state, answer.at);
            before = faded + p.recall * (state->logit - faded);
            expected = WithGuessing(Logistic(faded), choices);
        }
        const double practice = 1.0 / (1.0 + p.practiceShrink * state->stats.answers);
        // A right answer never lowers the knowledge, however well it was expected.
        state->logit = answer.right ? before + std::max(0.0, p.rightGain * (1.0 - expected) + p.rightPractice * practice)
                                    : before - p.wrongLoss * expected + p.wrongPractice * practice;
        PracticeItemStats& stats = state->stats;
        ++stats.answers;
        stats.rights += answer.right ? 1 : 0;
        stats.lastAt = stats.answers == 1 ? answer.at : std::max(stats.lastAt, answer.at);
        stats.lastRight = answer.right;
        if (!answer.right && !answer.given.isEmpty() && answer.given != answer.item)
            ++item.given[answer.given];
    }
    // A second lookup: inserting the region given may move the one asked.
    if (!answer.right && !answer.given.isEmpty() && answer.given != answer.item)
        ++map.regions[answer.given].givenFor[answer.item];
    map.recent.push_front(Recent{answer.item, answer.kind, answer.right});
    if (map.recent.size() > std::size_t(RecentKept))
        map.recent.pop_back();
}

double PracticeModel::knowledge(const QString& mapName, const QString& itemName, int kind, qint64 at) const
{
    const auto map = m_maps.constFind(mapName);
    if (map == m_maps.cend())
        return 0.5;
    const auto item = map->regions.constFind(itemName);
    if (item == map->regions.cend())
        return Logistic(map->knowledge);
    for (const ItemKind& k : item->kinds)
        if (k.kind == kind)
            return Logistic(currentLogit(k, at));
    return Logistic(map->knowledge - item->difficulty);
}

double PracticeModel::predict(const QString& mapName, const QString& item, int kind, int options, qint64 at) const
{
    const auto map = m_maps.constFind(mapName);
    const double p = knowledge(mapName, item, kind, at);
    return WithGuessing(p, map == m_maps.cend() ? std::max(0, options) : choicesCounted(*map, options));
}

double PracticeModel::priorKnowledge(const QString& map) const
{
    const auto m = m_maps.constFind(map);
    return m == m_maps.cend() ? 0.0 : m->knowledge;
}

double PracticeModel::difficulty(const QString& mapName, const QString& itemName, int kind) const
{
    const auto map = m_maps.constFind(mapName);
    if (map == m_maps.cend())
        return 0.0;
    const auto item = map->regions.constFind(itemName);
    if (item == map->regions.cend())
        return 0.0;
    if (const ItemKind* k = find(*map, itemName, kind))
        return k->difficulty;
    return item->difficulty;
}

PracticeItemStats PracticeModel::stats(const QString& mapName, const QString& item, int kind) const
{
    const auto map = m_maps.constFind(mapName);
    if (map == m_maps.cend())
        return {};
    const ItemKind* k = find(*map, item, kind);
    return k ? k->stats : PracticeItemStats{};
}

QStringList PracticeModel::confusions(const QString& mapName, const QString& itemName) const
{
    QStringList result;
    const auto map = m_maps.constFind(mapName);
    if (map == m_maps.cend())
        return result;
    const auto item = map->regions.constFind(itemName);
    if (item == map->regions.cend())
        return result;
    // Most often first; names break ties, so the order never depends on the hash.
    auto ordered = [](const QHash<QString, int>& counts) {
        std::vector<std::pair<int, QString>> rows;
        for (auto i = counts.cbegin(); i != counts.cend(); ++i)
            rows.emplace_back(-i.value(), i.key());
        std::sort(rows.begin(), rows.end());
        QStringList names;
        for (const auto& row : rows)
            names << row.second;
        return names;
    };
    result = ordered(item->given);
    for (const QString& name : ordered(item->givenFor))
        if (!result.contains(name))
            result << name;
    return result;
}

std::vector<PracticeModel::Recent> PracticeModel::recent(const QString& mapName) const
{
    const auto map = m_maps.constFind(mapName);
    if (map == m_maps.cend())
        return {};
    return {map->recent.begin(), map->recent.end()};
}
