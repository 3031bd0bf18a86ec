#pragma once
// Territories that a world source draws as part of another country (Svalbard and Jan Mayen in
// Norway, the French overseas departments in France): their pieces move to the territory, and
// a list of known outlying places tells whether every piece ended with the region it belongs to.
#include "geo.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace atlas {

struct LonLatBox {
    double lonMin, lonMax, latMin, latMax;
    bool holds(LonLat p) const { return p.lon >= lonMin && p.lon <= lonMax && p.lat >= latMin && p.lat <= latMax; }
};

struct Donor {
    QString territory, donor;
    double radius;                // degrees around the territory's own position
    std::vector<LonLatBox> boxes; // further places of the territory far from that position
};

// Moves every polygon of the donor whose centre lies within the radius of `at` or in one of the
// boxes from the donor's shape to the territory's.
void moveDetached(std::map<QString, MultiPolygon>& shapes, const Donor& donor, LonLat at);

struct Place {
    QString owner;  // the code of the region the place belongs to
    QString name;
    LonLat at;
};

// The places whose nearest piece (by the piece's centre, within a degree) belongs to another
// region than their own, each named with the region that holds it; a place with no piece
// near it is not drawn at this scale and is passed over.
QStringList misplacedPlaces(const std::map<QString, MultiPolygon>& shapes, const std::vector<Place>& places);

}  // namespace atlas
