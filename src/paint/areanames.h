#pragma once
#include "paint/arealabels.h"

#include <QString>

#include <vector>

class Bitmap;
class RecordCursor;

// What the map shows under each pixel by name: the areas of the map as opened, each named after
// the record whose seed point lies in it ("Nazev"), the first in record order when several do,
// as a press finds the clicked record. A further piece of a region carries the region's name in
// its own record, and a part its own name, so both read as the map means them. Pixels of no
// area, and areas holding no seed point, have no name.
class AreaNames {
public:
    // Numbers the areas of `bitmap`, a map as opened; names are given by name().
    void label(const Bitmap& bitmap);
    // Names the numbered areas from the region table behind `records`, dropping earlier names.
    // Reads "X", "Y" and "Nazev" of every record; the cursor ends where it was, also when a
    // failing read ends the naming early (the areas then stay without names).
    void name(RecordCursor& records);
    void clear();

    // Empty where no name is: outside the map, over white, borders, drawn context, or an area
    // without a record.
    QString nameAt(int x, int y) const;

    const AreaLabels& labels() const { return m_labels; }

private:
    AreaLabels m_labels;
    std::vector<QString> m_names; // by area number; 0 is no area
};
