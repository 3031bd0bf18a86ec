#pragma once
#include "platform/colour.h"

#include <QPoint>

class Bitmap;
class RecordCursor;

// What a press on the map did.
struct PressResult {
    bool recordFound = false; // the clicked area holds a record's seed point
    int top = 0;              // the record whose parts were painted (valid when found)
};

// One press at bitmap point `at`, from reading the pixel to the final fill: border snap, marker
// fill, search for the record whose seed point shows the marker, the same-named parent, the parts
// walk and the final fill. A right press never clears the clicked area and leaves its parts alone
// when the area already has the current colour. The marker colour never stays on the bitmap:
// when a failure cuts the press short, the clicked area gets its colour from before the press
// back before the failure travels on.
PressResult PressAt(Bitmap& bitmap, RecordCursor& cursor, TColor current, bool rightButton, QPoint at);

// The record a press finds once the clicked area shows the marker: the first record whose seed
// point shows it, or, when that record is a further piece of its parent (the same name), the
// parent. The cursor ends at `top` when a record was found, and at the last record otherwise.
struct MarkedRecord {
    bool found = false;
    int clicked = 0;            // the record whose seed point lies in the marked area
    int top = 0;                // the parent for a further piece, else the clicked record
    bool pieceOfParent = false; // top is the parent of the same name
};
MarkedRecord FindMarkedRecord(const Bitmap& bitmap, RecordCursor& cursor);

// Which record a press at bitmap point `at` would find, without painting anything: the same
// border snap (towards unpainted areas only), marker and search as PressAt. The bitmap ends as
// it was. Nothing is found on a point that is not unpainted after the snap.
MarkedRecord RecordUnderPress(Bitmap& bitmap, RecordCursor& cursor, QPoint at);
