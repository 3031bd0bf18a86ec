#include "overlay.h"

#include <algorithm>
#include <cmath>

namespace atlas {

bool contains(const MultiPolygon& shape, LonLat p) {
    bool inside = false;
    for (const auto& polygon : shape)
        for (const auto& ring : polygon.rings) {
            const std::size_t n = ring.size();
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                const LonLat a = ring[i], b = ring[j];
                if ((a.lat > p.lat) != (b.lat > p.lat) &&
                    p.lon < (b.lon - a.lon) * (p.lat - a.lat) / (b.lat - a.lat) + a.lon)
                    inside = !inside;
            }
        }
    return inside;
}

Overlap largestOverlap(const MultiPolygon& unit, const std::vector<MultiPolygon>& candidates, int grid) {
    double lonMin = 1e9, lonMax = -1e9, latMin = 1e9, latMax = -1e9;
    for (const auto& polygon : unit)
        for (const auto& p : polygon.rings.empty() ? Ring{} : polygon.rings[0]) {
            lonMin = std::min(lonMin, p.lon); lonMax = std::max(lonMax, p.lon);
            latMin = std::min(latMin, p.lat); latMax = std::max(latMax, p.lat);
        }
    std::vector<LonLat> samples;
    for (int i = 0; i < grid; ++i)
        for (int j = 0; j < grid; ++j) {
            const LonLat p{lonMin + (lonMax - lonMin) * (i + 0.5) / grid, latMin + (latMax - latMin) * (j + 0.5) / grid};
            if (contains(unit, p)) samples.push_back(p);
        }
    if (samples.empty() && !unit.empty()) samples.push_back(roughCentre(unit.front()));
    std::vector<int> hits(candidates.size(), 0);
    for (const LonLat& p : samples)
        for (std::size_t k = 0; k < candidates.size(); ++k)
            if (contains(candidates[k], p)) {
                ++hits[k];
                break;
            }
    Overlap best;
    for (std::size_t k = 0; k < hits.size(); ++k)
        if (hits[k] > 0 && (best.index < 0 || hits[k] > hits[static_cast<std::size_t>(best.index)])) best.index = static_cast<int>(k);
    if (best.index >= 0) best.share = static_cast<double>(hits[static_cast<std::size_t>(best.index)]) / samples.size();
    return best;
}

}  // namespace atlas
