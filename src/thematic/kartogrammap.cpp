#include "thematic/kartogrammap.h"

#include "paint/records.h"
#include "quiz/quizmap.h"
#include "thematic/schemes.h"

#include <algorithm>
#include <cstdlib>

KartogramMap::KartogramMap(Bitmap asOpened, RecordCursor& records)
    : m_asOpened(std::move(asOpened)), m_labels(m_asOpened)
{
    KeptCursor kept(records);
    const int count = std::max(records.count(), 0);
    m_recordCount = count;
    std::vector<int> parentOf(static_cast<std::size_t>(count) + 1, 0);
    std::vector<SeedPoint> seeds(static_cast<std::size_t>(count) + 1);
    for (int k = 1; k <= count; ++k) {
        records.current() = k;
        parentOf[static_cast<std::size_t>(k)] = records.integer("Patri");
        seeds[static_cast<std::size_t>(k)] = ReadSeedPoint(records);
    }
    m_topOf = TopLevelRecords(parentOf);
    const std::vector<int>& top = m_topOf;
    // An area belongs to the first record, in record order, whose seed point lies in it (the one
    // a press finds there), and so to that record's region: parts take their region's class.
    m_regionOfArea.assign(static_cast<std::size_t>(m_labels.areaCount()) + 1, 0);
    for (int k = 1; k <= count; ++k) {
        const SeedPoint s = seeds[static_cast<std::size_t>(k)];
        const int area = m_labels.areaAt(s.x, s.y);
        if (area > 0 && m_regionOfArea[static_cast<std::size_t>(area)] == 0)
            m_regionOfArea[static_cast<std::size_t>(area)] = top[static_cast<std::size_t>(k)];
    }
}

KartogramMap::KartogramMap(Bitmap asOpened, AreaLabels labels, std::vector<int> regionOfArea)
    : m_asOpened(std::move(asOpened)), m_labels(std::move(labels)), m_regionOfArea(std::move(regionOfArea))
{
    m_regionOfArea.resize(static_cast<std::size_t>(m_labels.areaCount()) + 1, 0);
    for (const int r : m_regionOfArea)
        m_recordCount = std::max(m_recordCount, r);
}

int KartogramMap::topOf(int record) const
{
    if (record > 0 && record < static_cast<int>(m_topOf.size()))
        return m_topOf[static_cast<std::size_t>(record)];
    // Areas given as owned by top-level records: each record its own.
    return m_topOf.empty() && record > 0 && record <= m_recordCount ? record : 0;
}

int KartogramMap::regionAt(QPoint at) const
{
    const auto regionOf = [this](int x, int y) {
        return m_regionOfArea[static_cast<std::size_t>(m_labels.areaAt(x, y))];
    };
    if (const int r = regionOf(at.x(), at.y()))
        return r;
    // On a border line: the nearest region, ring by ring.
    for (int d = 1; d <= BorderReach; ++d)
        for (int dy = -d; dy <= d; ++dy)
            for (int dx = -d; dx <= d; ++dx)
                if (std::max(std::abs(dx), std::abs(dy)) == d)
                    if (const int r = regionOf(at.x() + dx, at.y() + dy))
                        return r;
    return 0;
}

Bitmap KartogramMap::draw(const std::vector<RegionFill>& fills) const
{
    // The look of every area, worked out once: the pass then reads one entry per pixel.
    struct AreaLook {
        RegionFill::Kind kind = RegionFill::Kind::AsOpened;
        QRgb colour = 0;
        bool outlined = false;
    };
    std::vector<AreaLook> looks(m_regionOfArea.size());
    for (std::size_t area = 1; area < looks.size(); ++area) {
        const auto region = static_cast<std::size_t>(m_regionOfArea[area]);
        if (region == 0 || region >= fills.size())
            continue;
        const RegionFill& f = fills[region];
        looks[area] = {f.kind, Bitmap::toQRgb(f.colour), f.outlined};
    }
    const QRgb outline = Bitmap::toQRgb(OutlineColour);
    const auto regionAtPixel = [this](int x, int y) {
        return m_regionOfArea[static_cast<std::size_t>(m_labels.areaAt(x, y))];
    };
    // Within OutlineWidth (a square around the pixel) of a pixel that is not the region's own.
    const auto onEdge = [&](int x, int y, int region) {
        for (int dy = -OutlineWidth; dy <= OutlineWidth; ++dy)
            for (int dx = -OutlineWidth; dx <= OutlineWidth; ++dx)
                if (regionAtPixel(x + dx, y + dy) != region)
                    return true;
        return false;
    };

    QImage picture = m_asOpened.image().copy();
    const int width = m_labels.width();
    for (int y = 0; y < m_labels.height(); ++y) {
        const std::uint32_t* labels = m_labels.row(y);
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t area = labels[x];
            if (area == 0)
                continue;
            const AreaLook& look = looks[area];
            switch (look.kind) {
            case RegionFill::Kind::AsOpened:
                continue;
            case RegionFill::Kind::Colour:
                out[x] = look.colour;
                break;
            case RegionFill::Kind::Hatched:
                out[x] = Bitmap::toQRgb(NoValueHatch.at(x, y));
                break;
            }
            if (look.outlined && onEdge(x, y, m_regionOfArea[area]))
                out[x] = outline;
        }
    }
    return Bitmap(std::move(picture));
}
