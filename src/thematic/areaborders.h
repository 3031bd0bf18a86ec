#pragma once
// The edge pixels of every area of a numbered map: those within `reach` (the square of that
// half-width around the pixel) of a pixel that is not the area's own (another area, no area, or
// outside the map). Worked out once per map, they make an outline a few writes per edge pixel
// of the outlined areas instead of a look at the square around every pixel of each recolouring.
#include "paint/arealabels.h"

#include <cstdint>
#include <span>
#include <vector>

class AreaBorders {
public:
    AreaBorders(const AreaLabels& labels, int reach);

    // The edge pixels of `area`, as y * width + x, in row order; none for 0 or a number past the
    // last area.
    std::span<const std::uint32_t> of(int area) const;

private:
    std::vector<std::uint32_t> m_first;  // by area: where its pixels start in m_pixels; one more at the end
    std::vector<std::uint32_t> m_pixels; // area by area
};
