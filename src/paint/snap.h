#pragma once
#include "platform/colour.h"

#include <QPoint>

class Bitmap;

// The bitmap coordinate under a widget coordinate shown at `zoom`: the quotient rounded to the
// nearest integer, halves to the even neighbour. Quotients beyond the integer range are held at
// its ends (they lie outside every bitmap all the same).
int BitmapCoordinate(int widgetCoordinate, double zoom);

// A press on a white border pixel moves to the nearest region pixel around it: among the 11 x 11
// pixels centred on `p`, visited column by column from the left and each column from the top,
// the first pixel that is silver or `current` wins unless a later one is strictly nearer (city
// block distance). Any other pixel, and a white one without such a neighbour, stays where it is.
QPoint SnapToRegion(const Bitmap& bitmap, QPoint p, TColor current);
