#pragma once
#include "platform/colour.h"

class Bitmap;

// Toggles the area at (x, y) between unpainted and `current`: silver takes the current colour,
// the current colour returns to silver, and any other colour, or a point outside, stays.
void ToggleArea(Bitmap& bitmap, int x, int y, TColor current);
