#pragma once
// The map a kartogram is drawn on: the map as opened, its areas numbered, and the top-level
// region each area belongs to, so that recolouring the whole map for other classes is one pass
// over the numbered areas, never a fill per region.
#include "paint/arealabels.h"
#include "platform/bitmap.h"
#include "platform/colour.h"
#include "thematic/areaborders.h"

#include <QPoint>

#include <memory>
#include <vector>

class RecordCursor;

// How a region shows on the kartogram.
struct RegionFill {
    enum class Kind { AsOpened, Colour, Hatched };
    Kind kind = Kind::AsOpened;
    TColor colour = 0;
    bool outlined = false; // its edge drawn in OutlineColour
};

class KartogramMap {
public:
    // Reads "Patri", "X" and "Y" of every record; the cursor ends where it was.
    KartogramMap(Bitmap asOpened, RecordCursor& records);
    // The same with the areas of `asOpened` numbered already (labels made of its pixels).
    KartogramMap(Bitmap asOpened, AreaLabels labels, RecordCursor& records);
    // Areas owned as given: the top-level record of each area (by area number, 0 for none).
    KartogramMap(Bitmap asOpened, AreaLabels labels, std::vector<int> regionOfArea);

    const Bitmap& asOpened() const { return m_asOpened; }
    const AreaLabels& labels() const { return m_labels; }
    int recordCount() const { return m_recordCount; }
    // The top-level record of a record (itself for a region, its region for a part or a further
    // piece); 0 for a record the table does not hold.
    int topOf(int record) const;
    // The top-level record of the area at bitmap point `at`, or of the nearest area within a
    // border line's width of it; 0 where there is none.
    int regionAt(QPoint at) const;

    // The map as opened with every area in its region's look (`fills` by record number; a record
    // past its end shows as opened). Pixels of no area (borders, sea, drawn context) stay as they
    // are. An outlined region's pixels within OutlineWidth of another region's take the outline.
    // One pass over the numbered areas; the edges of the areas are worked out at the first
    // outline and kept for every later one.
    Bitmap draw(const std::vector<RegionFill>& fills) const;

    static constexpr TColor OutlineColour = 0x000000;
    static constexpr int OutlineWidth = 2;
    static constexpr int BorderReach = 3;

private:
    const AreaBorders& borders() const;

    Bitmap m_asOpened;
    AreaLabels m_labels;
    std::vector<int> m_regionOfArea; // by area number; 0 for none
    std::vector<int> m_topOf;        // by record number
    int m_recordCount = 0;
    mutable std::unique_ptr<const AreaBorders> m_borders; // made at the first outline
};
