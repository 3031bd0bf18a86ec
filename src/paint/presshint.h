#pragma once
#include "paint/palette.h"
#include "platform/colour.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class Bitmap;

// Why a press at bitmap point `at` leaves the map as it is, when the reason is one the user can
// act on: the region there is painted in a palette colour other than `current`, and a press only
// clears its own colour. After the press's own border snap, the point must lie in a region
// (`isRegion`, so that drawn context in a palette colour says nothing) and show a palette colour
// that is neither `current` nor unpainted. The text names the colour while "Barva" offers it
// (`isShown`), and only says that it is another colour otherwise: naming a colour the user
// cannot choose would send them looking for it. Every other press, which paints, clears or
// misses every region, gets nothing.
std::optional<QString> WhyPressChangesNothing(const Bitmap& bitmap, QPoint at, TColor current,
                                              const std::function<bool(QPoint)>& isRegion,
                                              const std::function<bool(const PaletteEntry&)>& isShown);
