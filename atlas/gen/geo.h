#pragma once
// Geometry of the sources: reading TopoJSON and GeoJSON, longitudes across the antimeridian,
// the map projection and areas on the sphere.
#include <QJsonObject>
#include <QPointF>
#include <QString>
#include <set>
#include <vector>

namespace atlas {

struct LonLat {
    double lon = 0;
    double lat = 0;
};
using Ring = std::vector<LonLat>;
struct Polygon {
    std::vector<Ring> rings;  // the outer ring first, then holes
};
using MultiPolygon = std::vector<Polygon>;

struct Feature {
    QJsonObject properties;
    QString id;
    MultiPolygon shape;
};

// Throws std::runtime_error naming the file when it cannot be read or is not what we expect.
std::vector<Feature> readTopoJson(const QString& path, const QString& objectName);
std::vector<Feature> readGeoJson(const QString& path);

// A ring whose longitudes jump by more than 180 degrees between neighbours (a ring drawn across
// the antimeridian) is made continuous, then shifted by whole turns so that its middle lies as
// near as possible to centreLon. Projecting the result never draws a line across the whole map.
Ring unwrapRing(const Ring& ring, double centreLon);

// Lambert azimuthal equal-area projection around a centre; x grows east, y grows north, in
// units of the earth's radius.
class Projection {
public:
    Projection(double centreLon, double centreLat);
    QPointF project(LonLat p) const;
    double centreLon() const { return lon0_; }

private:
    double lon0_, sinLat0_, cosLat0_;
};

// A projection framed to a box of longitudes and latitudes and scaled to a pixel width.
class Frame {
public:
    Frame(const Projection& projection, double lonMin, double lonMax, double latMin, double latMax,
          int width);
    // A frame around a rectangle of projected coordinates.
    Frame(const Projection& projection, double xMin, double xMax, double yMin, double yMax, int width,
          bool projected);
    QPointF toPixel(LonLat p) const;
    int width() const { return width_; }
    int height() const { return height_; }
    const Projection& projection() const { return projection_; }
    double kmPerPixel() const;

private:
    Projection projection_;
    double xMin_, yMax_, scale_;
    int width_, height_;
};

// Area of a multipolygon on a sphere of the earth's mean radius, in square kilometres.
double areaKm2(const MultiPolygon& shape);
// The mean of the outer ring's vertices of the largest polygon; good enough to place a disc.
LonLat roughCentre(const Polygon& polygon);
double ringAreaKm2(const Ring& ring);
// For each shape, the shapes it borders: those that share a vertex with it. Neighbours cut from
// one topology share the vertices of their common border exactly.
std::vector<std::set<std::size_t>> neighbours(const std::vector<MultiPolygon>& shapes);

}  // namespace atlas
