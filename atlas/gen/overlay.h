#pragma once
// Which shape of one division holds a unit of another: the district an ORP unit lies in.
#include "geo.h"

#include <vector>

namespace atlas {

// Even-odd rule over every ring: holes and islands count as the sources draw them.
bool contains(const MultiPolygon& shape, LonLat p);

struct Overlap {
    int index = -1;       // the candidate holding most of the unit, -1 when none touches it
    double share = 0;     // the part of the unit's sample points it holds
};

// The candidate holding most of the unit, judged on a grid of points inside the unit (its
// rough centre when no grid point falls inside). Ties go to the earlier candidate.
Overlap largestOverlap(const MultiPolygon& unit, const std::vector<MultiPolygon>& candidates, int grid = 32);

}  // namespace atlas
