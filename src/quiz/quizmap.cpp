#include "quiz/quizmap.h"

#include "paint/press.h"
#include "paint/records.h"

#include <algorithm>

std::vector<int> TopLevelRecords(const std::vector<int>& parentOf)
{
    const int count = static_cast<int>(parentOf.size()) - 1;
    std::vector<int> top(parentOf.size(), 0);
    for (int r = 1; r <= count; ++r) {
        int at = r;
        // No chain is longer than the table: a longer one loops.
        for (int steps = 0; steps < count; ++steps) {
            const int parent = parentOf[static_cast<std::size_t>(at)];
            if (parent <= 0 || parent > count || parent == at)
                break;
            at = parent;
        }
        top[static_cast<std::size_t>(r)] = at;
    }
    return top;
}

QuizMap::QuizMap(Bitmap asOpened, RecordCursor& records)
    : m_asOpened(std::move(asOpened)), m_labels(m_asOpened)
{
    KeptCursor kept(records);
    const int count = std::max(records.count(), 0);
    std::vector<int> parentOf(static_cast<std::size_t>(count) + 1, 0);
    std::vector<SeedPoint> seeds(static_cast<std::size_t>(count) + 1);
    std::vector<std::string> names(static_cast<std::size_t>(count) + 1);
    for (int k = 1; k <= count; ++k) {
        records.current() = k;
        parentOf[static_cast<std::size_t>(k)] = records.integer("Patri");
        seeds[static_cast<std::size_t>(k)] = ReadSeedPoint(records);
        names[static_cast<std::size_t>(k)] = records.field("Nazev");
    }
    m_topOf = TopLevelRecords(parentOf);

    // Each area belongs to the first record, in record order, whose seed point lies in it (the
    // record a press finds there), and so to that record's region.
    m_regionOfArea.assign(static_cast<std::size_t>(m_labels.areaCount()) + 1, 0);
    std::vector<bool> owned(m_regionOfArea.size(), false);
    for (int k = 1; k <= count; ++k) {
        const SeedPoint s = seeds[static_cast<std::size_t>(k)];
        const int area = m_labels.areaAt(s.x, s.y);
        if (area <= 0 || owned[static_cast<std::size_t>(area)])
            continue;
        owned[static_cast<std::size_t>(area)] = true;
        m_regionOfArea[static_cast<std::size_t>(area)] = m_topOf[static_cast<std::size_t>(k)];
    }
    for (int k = 1; k <= count; ++k) {
        const SeedPoint s = seeds[static_cast<std::size_t>(k)];
        if (parentOf[static_cast<std::size_t>(k)] != 0 || s.x < 0 || names[static_cast<std::size_t>(k)].empty())
            continue;
        const int area = m_labels.areaAt(s.x, s.y);
        if (area <= 0 || m_regionOfArea[static_cast<std::size_t>(area)] != k)
            continue; // an area a press finds as another record's
        m_regions.push_back({k, names[static_cast<std::size_t>(k)], QPoint(s.x, s.y)});
    }

    m_boxes.assign(m_regionOfArea.size(), QRect());
    for (int y = 0; y < m_labels.height(); ++y)
        for (int x = 0; x < m_labels.width(); ++x)
            if (const int area = m_labels.areaAt(x, y))
                m_boxes[static_cast<std::size_t>(area)] |= QRect(x, y, 1, 1);
    for (std::size_t area = 1; area < m_regionOfArea.size(); ++area)
        if (const int region = m_regionOfArea[area])
            m_areasOf[region].push_back(static_cast<int>(area));
    findNeighbours();
}

const QuizRegion* QuizMap::region(int record) const
{
    for (const QuizRegion& r : m_regions)
        if (r.record == record)
            return &r;
    return nullptr;
}

int QuizMap::regionAt(RecordCursor& records, QPoint at)
{
    const MarkedRecord hit = RecordUnderPress(m_asOpened, records, at);
    if (!hit.found || hit.top <= 0 || hit.top >= static_cast<int>(m_topOf.size()))
        return 0;
    const int top = m_topOf[static_cast<std::size_t>(hit.top)];
    return region(top) ? top : 0;
}

void QuizMap::paint(Bitmap& shown, int region, TColor colour) const
{
    const auto found = m_areasOf.find(region);
    if (found == m_areasOf.end())
        return;
    for (const int area : found->second) {
        const QRect box = m_boxes[static_cast<std::size_t>(area)];
        for (int y = box.top(); y <= box.bottom(); ++y) {
            int x = box.left();
            while (x <= box.right()) {
                if (m_labels.areaAt(x, y) != area) {
                    ++x;
                    continue;
                }
                const int from = x;
                while (x <= box.right() && m_labels.areaAt(x, y) == area)
                    ++x;
                shown.setRun(y, from, x - 1, colour);
            }
        }
    }
}

TColor QuizMap::colourOf(const Bitmap& shown, int region) const
{
    const QuizRegion* r = this->region(region);
    return r ? shown.pixel(r->seed.x(), r->seed.y()) : colours::Silver;
}

const std::set<int>& QuizMap::neighbours(int region) const
{
    static const std::set<int> none;
    const auto found = m_neighbours.find(region);
    return found == m_neighbours.end() ? none : found->second;
}

const std::vector<int>& QuizMap::areasOf(int region) const
{
    static const std::vector<int> none;
    const auto found = m_areasOf.find(region);
    return found == m_areasOf.end() ? none : found->second;
}

QRect QuizMap::areaBox(int area) const
{
    return area > 0 && area < static_cast<int>(m_boxes.size()) ? m_boxes[static_cast<std::size_t>(area)] : QRect();
}

void QuizMap::findNeighbours()
{
    const auto regionOf = [this](int x, int y) {
        return m_regionOfArea[static_cast<std::size_t>(m_labels.areaAt(x, y))];
    };
    const auto join = [this](int a, int b) {
        if (a == 0 || b == 0 || a == b)
            return;
        m_neighbours[a].insert(b);
        m_neighbours[b].insert(a);
    };
    // Along every row and every column: two areas with nothing but white between them, at most
    // a border line's width apart.
    const auto scan = [&](int lines, int length, auto at) {
        for (int line = 0; line < lines; ++line) {
            int lastArea = 0;
            int lastPos = -1;
            for (int pos = 0; pos < length; ++pos) {
                const auto [x, y] = at(line, pos);
                const int area = m_labels.areaAt(x, y);
                if (area == 0) {
                    if (m_asOpened.pixel(x, y) != colours::White)
                        lastArea = 0; // drawn context between them: no common border
                    continue;
                }
                if (lastArea != 0 && area != lastArea && pos - lastPos - 1 <= BorderReach)
                    join(regionOf(x, y), m_regionOfArea[static_cast<std::size_t>(lastArea)]);
                lastArea = area;
                lastPos = pos;
            }
        }
    };
    scan(m_labels.height(), m_labels.width(), [](int line, int pos) { return std::pair{pos, line}; });
    scan(m_labels.width(), m_labels.height(), [](int line, int pos) { return std::pair{line, pos}; });
}
