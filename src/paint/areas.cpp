#include "paint/areas.h"

#include "platform/bitmap.h"

void ToggleArea(Bitmap& bitmap, int x, int y, TColor current)
{
    if (bitmap.pixel(x, y) == colours::Silver)
        bitmap.floodFill(x, y, colours::Silver, current);
    else
        bitmap.floodFill(x, y, current, colours::Silver);
}
