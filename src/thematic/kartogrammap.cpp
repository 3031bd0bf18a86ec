#include "thematic/kartogrammap.h"

#include "paint/records.h"
#include "quiz/quizmap.h"
#include "thematic/schemes.h"

#include <QColorSpace>

#include <algorithm>
#include <cstdlib>

KartogramMap::KartogramMap(Bitmap asOpened, RecordCursor& records)
    : KartogramMap(asOpened, AreaLabels(asOpened), records)
{
}

KartogramMap::KartogramMap(Bitmap asOpened, AreaLabels labels, RecordCursor& records)
    : m_asOpened(std::move(asOpened)), m_labels(std::move(labels))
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

const AreaBorders& KartogramMap::borders() const
{
    if (!m_borders)
        m_borders = std::make_unique<const AreaBorders>(m_labels, OutlineWidth);
    return *m_borders;
}

Bitmap KartogramMap::draw(const std::vector<RegionFill>& fills) const
{
    // The colours of every area, worked out once: the pass then reads one entry per pixel. A
    // hatched area shows its line colour where the hatch's lines run and its background
    // elsewhere; any other area one colour in both places. Pixels of no area, and areas shown as
    // opened, take the map's own pixel.
    struct AreaLook {
        QRgb colour = 0;
        QRgb onLine = 0;
        bool asOpened = true;
    };
    std::vector<AreaLook> looks(m_regionOfArea.size());
    bool outlines = false;
    for (std::size_t area = 1; area < looks.size(); ++area) {
        const auto region = static_cast<std::size_t>(m_regionOfArea[area]);
        if (region == 0 || region >= fills.size())
            continue;
        const RegionFill& f = fills[region];
        switch (f.kind) {
        case RegionFill::Kind::AsOpened:
            continue;
        case RegionFill::Kind::Colour:
            looks[area] = {Bitmap::toQRgb(f.colour), Bitmap::toQRgb(f.colour), false};
            break;
        case RegionFill::Kind::Hatched:
            looks[area] = {Bitmap::toQRgb(NoValueHatch.background), Bitmap::toQRgb(NoValueHatch.line), false};
            break;
        }
        outlines = outlines || f.outlined;
    }

    const QImage& source = m_asOpened.image();
    QImage picture(source.size(), source.format());
    picture.setDotsPerMeterX(source.dotsPerMeterX());
    picture.setDotsPerMeterY(source.dotsPerMeterY());
    picture.setOffset(source.offset());
    picture.setColorSpace(source.colorSpace());
    for (const QString& key : source.textKeys())
        picture.setText(key, source.text(key));

    const int width = m_labels.width();
    const int spacing = std::max(NoValueHatch.spacing, 1);
    for (int y = 0; y < m_labels.height(); ++y) {
        const std::uint32_t* labels = m_labels.row(y);
        const QRgb* in = m_asOpened.row(y);
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // (x + y) modulo the spacing, counted along the row: the hatch's lines where it is 0.
        int phase = y % spacing;
        for (int x = 0; x < width; ++x) {
            const AreaLook& look = looks[labels[x]];
            const QRgb own = phase == 0 ? look.onLine : look.colour;
            out[x] = look.asOpened ? in[x] : own;
            if (++phase == spacing)
                phase = 0;
        }
    }

    if (outlines) {
        const QRgb outline = Bitmap::toQRgb(OutlineColour);
        auto* bits = reinterpret_cast<QRgb*>(picture.bits());
        const AreaBorders& edges = borders();
        for (std::size_t area = 1; area < looks.size(); ++area) {
            const auto region = static_cast<std::size_t>(m_regionOfArea[area]);
            if (looks[area].asOpened || !fills[region].outlined)
                continue;
            for (const std::uint32_t at : edges.of(static_cast<int>(area)))
                bits[at] = outline;
        }
    }
    return Bitmap(std::move(picture));
}
