#include "geo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace atlas {
namespace {

constexpr double kEarthKm = 6371.0088;
constexpr double kDeg = std::numbers::pi / 180.0;

QJsonObject readJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject())
        throw std::runtime_error(path.toStdString() + ": " + error.errorString().toStdString());
    return doc.object();
}

struct TopoArcs {
    std::vector<Ring> arcs;

    Ring ringOf(const QJsonArray& indices) const {
        Ring ring;
        for (const auto& v : indices) {
            const int i = v.toInt();
            const bool reversed = i < 0;
            const std::size_t k = reversed ? static_cast<std::size_t>(~i) : static_cast<std::size_t>(i);
            if (k >= arcs.size()) throw std::runtime_error("TopoJSON arc index out of range");
            Ring arc = arcs[k];
            if (reversed) std::reverse(arc.begin(), arc.end());
            // Consecutive arcs share their joining point.
            ring.insert(ring.end(), arc.begin() + (ring.empty() ? 0 : 1), arc.end());
        }
        return ring;
    }
    Polygon polygonOf(const QJsonArray& rings) const {
        Polygon polygon;
        for (const auto& r : rings) polygon.rings.push_back(ringOf(r.toArray()));
        return polygon;
    }
};

Polygon geoPolygon(const QJsonArray& rings) {
    Polygon polygon;
    for (const auto& r : rings) {
        Ring ring;
        for (const auto& p : r.toArray()) {
            const QJsonArray xy = p.toArray();
            ring.push_back({xy.at(0).toDouble(), xy.at(1).toDouble()});
        }
        polygon.rings.push_back(std::move(ring));
    }
    return polygon;
}

}  // namespace

std::vector<Feature> readTopoJson(const QString& path, const QString& objectName) {
    const QJsonObject root = readJson(path);
    TopoArcs topo;
    double sx = 1, sy = 1, tx = 0, ty = 0;
    const bool quantized = root.contains("transform");
    if (quantized) {
        const QJsonObject t = root["transform"].toObject();
        sx = t["scale"].toArray().at(0).toDouble();
        sy = t["scale"].toArray().at(1).toDouble();
        tx = t["translate"].toArray().at(0).toDouble();
        ty = t["translate"].toArray().at(1).toDouble();
    }
    for (const auto& a : root["arcs"].toArray()) {
        Ring arc;
        double x = 0, y = 0;
        for (const auto& p : a.toArray()) {
            const QJsonArray xy = p.toArray();
            if (quantized) {
                x += xy.at(0).toDouble();
                y += xy.at(1).toDouble();
                arc.push_back({x * sx + tx, y * sy + ty});
            } else {
                arc.push_back({xy.at(0).toDouble(), xy.at(1).toDouble()});
            }
        }
        topo.arcs.push_back(std::move(arc));
    }
    const QJsonObject object = root["objects"].toObject()[objectName].toObject();
    if (object.isEmpty())
        throw std::runtime_error(path.toStdString() + ": no object " + objectName.toStdString());
    std::vector<Feature> features;
    for (const auto& g : object["geometries"].toArray()) {
        const QJsonObject geometry = g.toObject();
        Feature feature;
        feature.properties = geometry["properties"].toObject();
        feature.id = geometry["id"].toVariant().toString();
        const QString type = geometry["type"].toString();
        if (type == "Polygon") {
            feature.shape.push_back(topo.polygonOf(geometry["arcs"].toArray()));
        } else if (type == "MultiPolygon") {
            for (const auto& p : geometry["arcs"].toArray())
                feature.shape.push_back(topo.polygonOf(p.toArray()));
        }
        features.push_back(std::move(feature));
    }
    return features;
}

std::vector<Feature> readGeoJson(const QString& path) {
    const QJsonObject root = readJson(path);
    std::vector<Feature> features;
    for (const auto& f : root["features"].toArray()) {
        const QJsonObject object = f.toObject();
        Feature feature;
        feature.properties = object["properties"].toObject();
        feature.id = object["id"].toVariant().toString();
        const QJsonObject geometry = object["geometry"].toObject();
        const QString type = geometry["type"].toString();
        if (type == "Polygon") {
            feature.shape.push_back(geoPolygon(geometry["coordinates"].toArray()));
        } else if (type == "MultiPolygon") {
            for (const auto& p : geometry["coordinates"].toArray())
                feature.shape.push_back(geoPolygon(p.toArray()));
        }
        features.push_back(std::move(feature));
    }
    return features;
}

Ring unwrapRing(const Ring& ring, double centreLon) {
    if (ring.empty()) return ring;
    Ring out;
    out.reserve(ring.size());
    out.push_back(ring.front());
    double sum = ring.front().lon;
    for (std::size_t i = 1; i < ring.size(); ++i) {
        LonLat p = ring[i];
        const double previous = out.back().lon;
        while (p.lon - previous > 180) p.lon -= 360;
        while (p.lon - previous < -180) p.lon += 360;
        out.push_back(p);
        sum += p.lon;
    }
    const double middle = sum / static_cast<double>(out.size());
    const double turns = std::round((centreLon - middle) / 360.0);
    if (turns != 0)
        for (auto& p : out) p.lon += turns * 360.0;
    return out;
}

Projection::Projection(double centreLon, double centreLat)
    : lon0_(centreLon), sinLat0_(std::sin(centreLat * kDeg)), cosLat0_(std::cos(centreLat * kDeg)) {}

QPointF Projection::project(LonLat p) const {
    const double lambda = (p.lon - lon0_) * kDeg;
    const double phi = p.lat * kDeg;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi), cosL = std::cos(lambda);
    const double denominator = 1 + sinLat0_ * sinPhi + cosLat0_ * cosPhi * cosL;
    // The antipode of the centre has no image; push it to the rim, far outside every frame.
    const double k = denominator > 1e-12 ? std::sqrt(2 / denominator) : 2.0 / 1e-6;
    return {k * cosPhi * std::sin(lambda), k * (cosLat0_ * sinPhi - sinLat0_ * cosPhi * cosL)};
}

Frame::Frame(const Projection& projection, double lonMin, double lonMax, double latMin,
             double latMax, int width)
    : projection_(projection), width_(width) {
    double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
    const int steps = 64;
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
            if (i != 0 && i != steps && j != 0 && j != steps) continue;  // the box's edge only
            const LonLat p{lonMin + (lonMax - lonMin) * i / steps, latMin + (latMax - latMin) * j / steps};
            const QPointF q = projection.project(p);
            xMin = std::min(xMin, q.x());
            xMax = std::max(xMax, q.x());
            yMin = std::min(yMin, q.y());
            yMax = std::max(yMax, q.y());
        }
    }
    xMin_ = xMin;
    yMax_ = yMax;
    scale_ = width / (xMax - xMin);
    height_ = static_cast<int>(std::ceil((yMax - yMin) * scale_));
}

Frame::Frame(const Projection& projection, double xMin, double xMax, double yMin, double yMax, int width, bool)
    : projection_(projection), xMin_(xMin), yMax_(yMax), scale_(width / (xMax - xMin)), width_(width),
      height_(static_cast<int>(std::ceil((yMax - yMin) * scale_))) {}

QPointF Frame::toPixel(LonLat p) const {
    const QPointF q = projection_.project(p);
    return {(q.x() - xMin_) * scale_, (yMax_ - q.y()) * scale_};
}

double Frame::kmPerPixel() const { return kEarthKm / scale_; }

double ringAreaKm2(const Ring& ring) {
    // Spherical excess of a ring by the trapezoid sum; sign follows orientation.
    double total = 0;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const LonLat a = ring[i], b = ring[(i + 1) % n];
        total += (b.lon - a.lon) * kDeg * (2 + std::sin(a.lat * kDeg) + std::sin(b.lat * kDeg));
    }
    return total * kEarthKm * kEarthKm / 2.0;
}

double areaKm2(const MultiPolygon& shape) {
    double total = 0;
    for (const auto& polygon : shape) {
        for (std::size_t r = 0; r < polygon.rings.size(); ++r) {
            const double a = std::abs(ringAreaKm2(unwrapRing(polygon.rings[r], polygon.rings[r].empty() ? 0 : polygon.rings[r][0].lon)));
            total += r == 0 ? a : -a;
        }
    }
    return total;
}

LonLat roughCentre(const Polygon& polygon) {
    if (polygon.rings.empty() || polygon.rings[0].empty()) return {};
    const Ring ring = unwrapRing(polygon.rings[0], polygon.rings[0][0].lon);
    double lon = 0, lat = 0;
    for (const auto& p : ring) {
        lon += p.lon;
        lat += p.lat;
    }
    return {lon / ring.size(), lat / ring.size()};
}

std::vector<std::set<std::size_t>> neighbours(const std::vector<MultiPolygon>& shapes) {
    std::map<std::pair<double, double>, std::set<std::size_t>> shapesAt;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (const auto& polygon : shapes[i])
            for (const auto& ring : polygon.rings)
                for (const auto& p : ring) shapesAt[{p.lon, p.lat}].insert(i);
    std::vector<std::set<std::size_t>> out(shapes.size());
    for (const auto& [point, at] : shapesAt)
        for (std::size_t a : at)
            for (std::size_t b : at)
                if (a != b) out[a].insert(b);
    return out;
}

}  // namespace atlas
