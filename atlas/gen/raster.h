#pragma once
// Drawing regions into a map bitmap that keeps the program's rules: every area is one
// 4-connected silver area bounded by white, everything else white, thin context lines in one
// light colour, and a seed point deep inside every area.
#include "geo.h"

#include <QImage>
#include <QPoint>
#include <optional>
#include <vector>

namespace atlas {

inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kSilver = 0xFFC0C0C0;
// Neighbouring land that is no region of the map: none of white, silver, the marker gray or the
// sixteen palette colours.
inline constexpr QRgb kContext = 0xFFDCDCDC;

struct RegionShape {
    MultiPolygon shape;            // longitudes and latitudes
    std::optional<LonLat> anchor;  // where a disc goes when the region is too small to draw
};

struct Area {
    int region = 0;  // index into the regions given, from 0
    QPoint seed;
    int pixels = 0;
};

struct RasterOptions {
    int discRadius = 3;      // pixels; a disc of radius 3 keeps about 20 silver pixels
    int minRegionArea = 14;  // a region whose largest area is smaller gets a disc
    int minPieceArea = 6;    // further pieces smaller than this are dropped (tiny islands)
    int maxPieces = 40;      // further pieces per region beyond this are dropped
};

struct RasterMap {
    QImage bitmap;                         // Format_Indexed8: white, silver, context colour
    std::vector<std::vector<Area>> areas;  // per region: the largest first; empty when none
};

// Region ids in an RGB32 image: 0 nothing, 1..n the regions, n+1.. the context shapes.
QImage drawIds(const Frame& frame, const std::vector<RegionShape>& regions,
               const std::vector<MultiPolygon>& context);
void drawDisc(QImage& ids, QPointF centre, int radius, int id);
// The bitmap for an id image; ids 1..regionCount are regions, higher ids are context.
QImage compose(const QImage& ids, int regionCount);
// The 4-connected silver areas of a composed bitmap, each with the region whose id it carries
// and its seed point: the pixel farthest from the area's edge (the first such in reading order).
std::vector<Area> findAreas(const QImage& bitmap, const QImage& ids);
// A disc centre moved until it keeps minDistance from every disc already placed.
QPointF awayFromDiscs(QPointF p, const std::vector<QPointF>& placed, double minDistance);
// The whole pipeline for one map.
RasterMap rasterize(const Frame& frame, const std::vector<RegionShape>& regions,
                    const std::vector<MultiPolygon>& context, const RasterOptions& options = {});

}  // namespace atlas
