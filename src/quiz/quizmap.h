#pragma once
// The map a quiz plays on: the map as opened, its areas numbered, and which of the regions asked
// about each area belongs to. The quiz never paints the user's bitmap: it shows a copy of this
// map and colours whole areas of it.
#include "paint/arealabels.h"
#include "platform/bitmap.h"
#include "platform/colour.h"

#include <QPoint>
#include <QRect>

#include <map>
#include <set>
#include <string>
#include <vector>

class RecordCursor;

// A region a quiz asks about: a top-level record ("Patri" 0) with a name and a seed point in an
// unpainted area of the map as opened.
struct QuizRegion {
    int record = 0;
    std::string name; // "Nazev", bytes as stored
    QPoint seed;
};

class QuizMap {
public:
    // Reads "Nazev", "Patri", "X" and "Y" of every record; the cursor ends where it was.
    QuizMap(Bitmap asOpened, RecordCursor& records);

    const std::vector<QuizRegion>& regions() const { return m_regions; }
    const QuizRegion* region(int record) const;
    const Bitmap& asOpened() const { return m_asOpened; }

    // The region a press at bitmap point `at` answers with: the record the press finds, by the
    // border snap and the marker search of a press on the map as opened, taken up to its
    // top-level record (a further piece or a part counts as its region). 0 when the press finds
    // no region asked about. The cursor moves as a press moves it.
    int regionAt(RecordCursor& records, QPoint at);

    // Colours every area of `region` (its own, its pieces' and its parts') on `shown`, a picture
    // of the same size as the map.
    void paint(Bitmap& shown, int region, TColor colour) const;
    // The colour `region` shows on `shown` (that of its seed point).
    TColor colourOf(const Bitmap& shown, int region) const;

    // The regions whose areas touch `region`'s across a border line.
    const std::set<int>& neighbours(int region) const;

    // The areas of `region`, numbered as labels() numbers them, and the box around each.
    const AreaLabels& labels() const { return m_labels; }
    const std::vector<int>& areasOf(int region) const;
    QRect areaBox(int area) const;

    // The widest border line, in pixels, across which two areas still touch.
    static constexpr int BorderReach = 3;

private:
    void findNeighbours();

    Bitmap m_asOpened; // marked for the span of a press, then as opened again
    AreaLabels m_labels;
    std::vector<QRect> m_boxes;        // by area number
    std::vector<int> m_regionOfArea;   // by area number; 0 for none
    std::vector<int> m_topOf;          // by record number: its top-level record
    std::vector<QuizRegion> m_regions;
    std::map<int, std::vector<int>> m_areasOf;
    std::map<int, std::set<int>> m_neighbours;
};

// The top-level record of every record, by record number (index 0 unused): a record's parent's
// parent and so on up to a record that belongs to none. A chain that loops or names a record
// that does not exist ends at the last record reached.
std::vector<int> TopLevelRecords(const std::vector<int>& parentOf);
