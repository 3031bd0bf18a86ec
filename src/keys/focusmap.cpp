/*
 * Sorts a quiz map's regions into the list the keyboard steps through, and cuts out the pixels of
 * one region on demand. The constructor settles the order by name, and from then on an index means
 * a place in that sorted list: m_regions and m_records run side by side, and both orders and the
 * neighbour lists hold such indexes. box() and shape() go back from the index to the record and
 * collect its areas from the quiz map again at each call.
 */
#include "keys/focusmap.h"

#include "platform/regional.h"
#include "platform/text.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace {
// Border lines up to twice this wide are filled in between the areas of one region.
constexpr int LineFill = (QuizMap::BorderReach + 1) / 2;
} // namespace

FocusMap::FocusMap(QuizMap map) : m_map(std::move(map))
{
    // The region menu's order: by name, records of one name in record order.
    std::vector<QuizRegion> regions = m_map.regions();
    std::vector<QString> names;
    std::vector<std::size_t> byName(regions.size());
    std::iota(byName.begin(), byName.end(), std::size_t{0});
    for (const QuizRegion& r : regions)
        names.push_back(FromCp1250(r.name));
    std::stable_sort(byName.begin(), byName.end(),
                     [&](std::size_t a, std::size_t b) { return CompareText(names[a], names[b]) < 0; });

    // The quiz map names neighbours by record, the focus by index. The table has to be full before
    // the neighbours are translated, as a neighbour may sort after the region itself; one that is
    // not in the list is left out.
    std::map<int, int> indexOfRecord;
    for (const std::size_t i : byName) {
        indexOfRecord[regions[i].record] = static_cast<int>(m_regions.size());
        m_regions.push_back({regions[i].seed, names[i], {}});
        m_records.push_back(regions[i].record);
    }
    for (std::size_t i = 0; i < m_regions.size(); ++i)
        for (const int other : m_map.neighbours(m_records[i]))
            if (const auto found = indexOfRecord.find(other); found != indexOfRecord.end())
                m_regions[i].neighbours.push_back(found->second);

    m_menuOrder.resize(m_regions.size());
    std::iota(m_menuOrder.begin(), m_menuOrder.end(), 0);
    m_mapOrder = m_menuOrder;
    // Seeds (40,10), (5,20) and (9,10) come out as (9,10), (40,10), (5,20).
    std::stable_sort(m_mapOrder.begin(), m_mapOrder.end(), [this](int a, int b) {
        const QPoint pa = m_regions[static_cast<std::size_t>(a)].seed;
        const QPoint pb = m_regions[static_cast<std::size_t>(b)].seed;
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
}

int FocusMap::record(int index) const
{
    return index >= 0 && index < count() ? m_records[static_cast<std::size_t>(index)] : 0;
}

QRect FocusMap::box(int index) const
{
    QRect box;
    for (const int area : m_map.areasOf(record(index)))
        box |= m_map.areaBox(area);
    return box;
}

FocusMap::Shape FocusMap::shape(int index) const
{
    const std::vector<int>& areas = m_map.areasOf(record(index));
    const QRect box = this->box(index);
    // A region without areas has an empty box and ends here; below, the largest area number is
    // read from a list that must not be empty.
    if (box.isEmpty())
        return {};
    const int top = *std::max_element(areas.begin(), areas.end());
    std::vector<bool> ours(static_cast<std::size_t>(top) + 1, false);
    for (const int area : areas)
        ours[static_cast<std::size_t>(area)] = true;
    const AreaLabels& labels = m_map.labels();
    Mask mask(box.size());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const int area = labels.areaAt(x, y);
            // The box may also hold pixels of other regions; the check against `top` keeps their
            // higher numbers from reading past the end of `ours`.
            if (area > 0 && area <= top && ours[static_cast<std::size_t>(area)])
                mask.set(x - box.left(), y - box.top());
        }
    return {Closed(mask, LineFill), box};
}
