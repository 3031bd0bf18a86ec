#pragma once
// How big a map may be and how its regions are framed: every map shows whole on a Full HD
// screen at zoom 1, its window (map, menu bar and frame) within 1920 x 1032 pixels, the screen
// less a 48-pixel taskbar.
#include "mapbuild.h"

#include <functional>
#include <vector>

namespace atlas {

inline constexpr int kMaxMapWidth = 1880;
inline constexpr int kMaxMapHeight = 940;

// The frame `make` gives for `width`, narrowed until its bitmap fits maxWidth x maxHeight.
Frame frameWithin(const std::function<Frame(int width)>& make, int width, int maxWidth = kMaxMapWidth,
                  int maxHeight = kMaxMapHeight);
// A frame that fits the regions with a small margin, at most `width` pixels wide and within the
// screen's limits.
Frame frameAround(const std::vector<RegionDef>& regions, double lon0, double lat0, int width);
// Regions in Czech alphabetical order: the record order of every regional map.
void sortByName(std::vector<RegionDef>& regions);

}  // namespace atlas
