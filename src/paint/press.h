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
