#include "paint/press.h"

#include "paint/areas.h"
#include "paint/partswalk.h"
#include "paint/records.h"
#include "paint/snap.h"
#include "platform/bitmap.h"

#include <string>

namespace {

// Holds the marker in the clicked area for the span of one press: the area ends with the final
// colour when the press completes, and with its colour from before the press otherwise.
class MarkedArea {
public:
    MarkedArea(Bitmap& bitmap, QPoint at, TColor surface)
        : m_bitmap(bitmap), m_at(at), m_surface(surface),
          m_armed(surface != colours::Marker && bitmap.pixel(at.x(), at.y()) == surface)
    {
        m_bitmap.floodFill(m_at.x(), m_at.y(), m_surface, colours::Marker);
    }
    ~MarkedArea()
    {
        if (m_armed)
            m_bitmap.floodFill(m_at.x(), m_at.y(), colours::Marker, m_surface);
    }
    void finish(TColor fill)
    {
        m_armed = false;
        m_bitmap.floodFill(m_at.x(), m_at.y(), colours::Marker, fill);
    }
    MarkedArea(const MarkedArea&) = delete;
    MarkedArea& operator=(const MarkedArea&) = delete;

private:
    Bitmap& m_bitmap;
    QPoint m_at;
    TColor m_surface;
    bool m_armed; // the marker went into the area, so it has something to give back
};

void ToggleAtSeed(Bitmap& bitmap, RecordCursor& cursor, TColor current)
{
    const SeedPoint seed = ReadSeedPoint(cursor);
    ToggleArea(bitmap, seed.x, seed.y, current);
}

// Whether a seed point shows the marker, as Bitmap::pixel tells, without converting the pixel:
// the search looks at the seed point of every record.
class ShowsMarker {
public:
    explicit ShowsMarker(const Bitmap& bitmap)
        : m_bitmap(bitmap), m_width(bitmap.width()), m_height(bitmap.height()),
          m_marker(Bitmap::toQRgb(colours::Marker))
    {
    }
    bool operator()(SeedPoint p) const
    {
        return p.x >= 0 && p.y >= 0 && p.x < m_width && p.y < m_height
               && Bitmap::sameColour(m_bitmap.row(p.y)[p.x], m_marker);
    }

private:
    const Bitmap& m_bitmap;
    int m_width;
    int m_height;
    QRgb m_marker;
};

} // namespace

MarkedRecord FindMarkedRecord(const Bitmap& bitmap, RecordCursor& cursor)
{
    MarkedRecord hit;
    const int count = cursor.count();
    const ShowsMarker marked(bitmap);
    int k = 0;
    if (const auto seeds = count > 0 ? cursor.seedColumns() : std::nullopt) {
        // The visit of every record in one go, with the cursor where the visit leaves it.
        const auto at = [](const std::vector<int>& column, int i) {
            return i < static_cast<int>(column.size()) ? column[static_cast<std::size_t>(i)] : 0;
        };
        for (int i = 0; i < count && k == 0; ++i)
            if (marked({at(*seeds->x, i), at(*seeds->y, i)}))
                k = i + 1;
        cursor.current() = k > 0 ? k : count;
    } else {
        for (int r = 1; r <= count && k == 0; ++r) {
            cursor.current() = r;
            if (marked(ReadSeedPoint(cursor)))
                k = r;
        }
    }
    if (k > 0) {
        hit.found = true;
        hit.clicked = k;
        const int parent = cursor.integer("Patri");
        const std::string name = cursor.field("Nazev");
        if (parent > 0) {
            cursor.current() = parent;
            hit.pieceOfParent = cursor.field("Nazev") == name;
            if (!hit.pieceOfParent)
                cursor.current() = k;
        }
        hit.top = cursor.current();
    }
    return hit;
}

PressResult PressAt(Bitmap& bitmap, RecordCursor& cursor, TColor current, bool rightButton, QPoint at)
{
    at = SnapToRegion(bitmap, at, current);
    const TColor clicked = bitmap.pixel(at.x(), at.y());
    const bool unpainted = clicked == colours::Silver;

    // Only an unpainted area or one in the current colour takes the marker; any other surface
    // leaves the bitmap as it is (the fills below then find no marker there).
    MarkedArea marked(bitmap, at, unpainted ? colours::Silver : current);
    const bool paintParts = unpainted || !rightButton;

    PressResult result;
    const MarkedRecord hit = FindMarkedRecord(bitmap, cursor);
    if (hit.found) {
        result.recordFound = true;
        // A further piece of its parent: the parent is painted with it.
        if (hit.pieceOfParent && paintParts)
            ToggleAtSeed(bitmap, cursor, current);
        result.top = hit.top;
        if (paintParts)
            WalkParts(cursor, result.top, [&] { ToggleAtSeed(bitmap, cursor, current); });
        cursor.current() = result.top;
    }

    marked.finish(unpainted || rightButton ? current : colours::Silver);
    return result;
}

MarkedRecord RecordUnderPress(Bitmap& bitmap, RecordCursor& cursor, QPoint at)
{
    at = SnapToRegion(bitmap, at, colours::Silver);
    if (bitmap.pixel(at.x(), at.y()) != colours::Silver)
        return {};
    // The marked area takes its silver back as `marked` ends, whatever the search does.
    MarkedArea marked(bitmap, at, colours::Silver);
    return FindMarkedRecord(bitmap, cursor);
}
