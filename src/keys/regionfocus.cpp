/*
 * Works out the next focused region from seed points, names and neighbour lists alone. No state is
 * kept between calls: the caller holds the focused index and the letters typed so far, and passes
 * both in. StepFocus() answers Home and End from the given order, a first arrow by distance from
 * the origin, and other arrows by ranking all regions that lie that way. FocusByLetters() searches
 * round the order, and FocusAnnouncement() puts the result into words.
 */
#include "keys/regionfocus.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

bool Valid(const std::vector<FocusRegion>& regions, int index)
{
    return index >= 0 && index < static_cast<int>(regions.size());
}

// Compares squared distances, in long long so that the squares do not overflow an int. Of equally
// near seeds the lower index stays, and an empty list gives -1.
int NearestTo(const std::vector<FocusRegion>& regions, QPoint origin)
{
    int best = -1;
    long long bestDistance = 0;
    for (int i = 0; i < static_cast<int>(regions.size()); ++i) {
        const long long dx = regions[static_cast<std::size_t>(i)].seed.x() - origin.x();
        const long long dy = regions[static_cast<std::size_t>(i)].seed.y() - origin.y();
        const long long distance = dx * dx + dy * dy;
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// How far `to` lies from `from` along the arrow and across it.
std::pair<long long, long long> AlongAndAcross(QPoint from, QPoint to, FocusStep step)
{
    const long long dx = static_cast<long long>(to.x()) - from.x();
    const long long dy = static_cast<long long>(to.y()) - from.y();
    // Bitmap y grows downwards, hence -dy for Up. From (10,10) to (30,14), Right gives 20 along
    // and 4 across, Down gives 4 along and 20 across.
    switch (step) {
    case FocusStep::Left:
        return {-dx, std::llabs(dy)};
    case FocusStep::Right:
        return {dx, std::llabs(dy)};
    case FocusStep::Up:
        return {-dy, std::llabs(dx)};
    default:
        return {dy, std::llabs(dx)};
    }
}

} // namespace

int StepFocus(const std::vector<FocusRegion>& regions, int current, FocusStep step, QPoint origin,
              const std::vector<int>& order)
{
    if (regions.empty())
        return -1;
    if (step == FocusStep::First || step == FocusStep::Last) {
        if (order.empty())
            return -1;
        const int chosen = step == FocusStep::First ? order.front() : order.back();
        return Valid(regions, chosen) ? chosen : -1;
    }
    if (!Valid(regions, current))
        return NearestTo(regions, origin);

    const FocusRegion& from = regions[static_cast<std::size_t>(current)];
    // Ranked by (tier, distance, index), the smallest first.
    std::tuple<int, long long, int> best{4, 0, -1};
    // Real tiers run from 0 to 3, so the starting tier 4 loses to any candidate, and an index
    // still at -1 afterwards means that no region lay that way.
    for (int i = 0; i < static_cast<int>(regions.size()); ++i) {
        if (i == current)
            continue;
        const auto [along, across] = AlongAndAcross(from.seed, regions[static_cast<std::size_t>(i)].seed, step);
        // Not that way: behind, or more across than along by far (that is another arrow's).
        if (along <= 0 || across > 2 * along)
            continue;
        const bool withinCone = across <= along;
        const bool neighbour = std::find(from.neighbours.begin(), from.neighbours.end(), i) != from.neighbours.end();
        // The cone outweighs the common border: a neighbour 10 along and 15 across ranks (2, 40)
        // and loses to any region within the cone, even a distant one without a border, which has
        // tier 1. At 21 across it would not be ranked at all.
        const std::tuple<int, long long, int> rank{(withinCone ? 0 : 2) + (neighbour ? 0 : 1), along + 2 * across, i};
        if (rank < best)
            best = rank;
    }
    const int chosen = std::get<2>(best);
    return chosen >= 0 ? chosen : current;
}

int FocusByLetters(const std::vector<FocusRegion>& regions, int current, const QString& typed,
                   const std::vector<int>& order)
{
    if (typed.isEmpty() || order.empty())
        return -1;
    const QString first = typed.left(1);
    // A single letter counts as repeated too, so the first press of "p" already moves past a
    // current region that starts with it.
    const bool repeated = std::all_of(typed.begin(), typed.end(), [&](QChar c) {
        return QString(c).compare(first, Qt::CaseInsensitive) == 0;
    });
    const QString prefix = repeated ? first : typed;
    const bool mayStay = !repeated; // more letters of one name narrow it down from where it is
    const auto at = std::find(order.begin(), order.end(), current);
    const int count = static_cast<int>(order.size());
    const int start = at == order.end() ? 0 : static_cast<int>(at - order.begin()) + (mayStay ? 0 : 1);
    // One full round. For a repeated letter the current region comes last: at place 3 of 0 to 4
    // the search tries 4, 0, 1, 2, 3, so the only region of that letter is found again.
    for (int k = 0; k < count; ++k) {
        const int index = order[static_cast<std::size_t>((start + k) % count)];
        if (Valid(regions, index) && regions[static_cast<std::size_t>(index)].name.startsWith(prefix, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

QString FocusAnnouncement(const std::vector<FocusRegion>& regions, int current, const std::vector<int>& order,
                          bool nameHidden)
{
    if (!Valid(regions, current))
        return {};
    if (!nameHidden)
        return regions[static_cast<std::size_t>(current)].name;
    const auto at = std::find(order.begin(), order.end(), current);
    // Places are told from 1; 0 means that the region is not in `order`.
    const int place = at == order.end() ? 0 : static_cast<int>(at - order.begin()) + 1;
    return QStringLiteral("území %1 z %2").arg(place).arg(order.size());
}
