#include "detached.h"

#include <algorithm>
#include <cmath>

namespace atlas {

void moveDetached(std::map<QString, MultiPolygon>& shapes, const Donor& d, LonLat at) {
    auto& donor = shapes[d.donor];
    MultiPolygon moved, kept;
    for (auto& polygon : donor) {
        const LonLat c = roughCentre(polygon);
        const bool near = std::hypot(c.lon - at.lon, c.lat - at.lat) <= d.radius;
        const bool boxed = std::any_of(d.boxes.begin(), d.boxes.end(), [&](const LonLatBox& b) { return b.holds(c); });
        (near || boxed ? moved : kept).push_back(polygon);
    }
    donor = kept;
    auto& territory = shapes[d.territory];
    territory.insert(territory.end(), moved.begin(), moved.end());
}

QStringList misplacedPlaces(const std::map<QString, MultiPolygon>& shapes, const std::vector<Place>& places) {
    QStringList out;
    for (const auto& place : places) {
        QString holder;
        double best = 1.0;  // degrees
        for (const auto& [code, shape] : shapes)
            for (const auto& polygon : shape) {
                const LonLat c = roughCentre(polygon);
                const double d = std::hypot(c.lon - place.at.lon, c.lat - place.at.lat);
                if (d < best) {
                    best = d;
                    holder = code;
                }
            }
        if (!holder.isEmpty() && holder != place.owner)
            out << QString("%1 is drawn as a piece of %2, not of %3").arg(place.name, holder, place.owner);
    }
    return out;
}

}  // namespace atlas
