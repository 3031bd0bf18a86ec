#include "mapframe.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace atlas {

Frame frameWithin(const std::function<Frame(int)>& make, int width, int maxWidth, int maxHeight) {
    width = std::min(width, maxWidth);
    Frame frame = make(width);
    if (frame.height() > maxHeight) {
        // The height grows with the width in proportion; rounding up may leave one pixel over.
        width = static_cast<int>(static_cast<double>(width) * maxHeight / frame.height());
        frame = make(width);
        while (frame.height() > maxHeight && width > 1) frame = make(--width);
    }
    return frame;
}

Frame frameAround(const std::vector<RegionDef>& regions, double lon0, double lat0, int width) {
    double lonMin = 1e9, lonMax = -1e9, latMin = 1e9, latMax = -1e9;
    for (const auto& r : regions)
        for (const auto& polygon : r.shape.shape)
            for (const auto& p : polygon.rings.empty() ? Ring{} : polygon.rings[0]) {
                lonMin = std::min(lonMin, p.lon);
                lonMax = std::max(lonMax, p.lon);
                latMin = std::min(latMin, p.lat);
                latMax = std::max(latMax, p.lat);
            }
    const double mLon = (lonMax - lonMin) * 0.03, mLat = (latMax - latMin) * 0.04;
    return frameWithin([&](int w) {
        return Frame(Projection(lon0, lat0), lonMin - mLon, lonMax + mLon, latMin - mLat, latMax + mLat, w);
    }, width);
}

void sortByName(std::vector<RegionDef>& regions) {
    QCollator collator(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    std::stable_sort(regions.begin(), regions.end(),
                     [&](const RegionDef& a, const RegionDef& b) { return collator.compare(a.name, b.name) < 0; });
}

}  // namespace atlas
