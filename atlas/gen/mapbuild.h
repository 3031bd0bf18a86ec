#pragma once
// One map of the atlas: its regions are rasterised, every drawn area becomes a record (the
// largest carries the facts, further pieces follow it with the same name), and the bitmap,
// the region table and the flags (with their larger pictures) are written into the program folder.
#include "geo.h"
#include "output.h"
#include "raster.h"

#include <QImage>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace atlas {

struct RegionDef {
    QString name;                         // "Nazev"
    RegionShape shape;
    std::map<QString, QString> cells;     // further columns of its record
    QImage flag;                          // written as the region's flag when not null
    QImage flagPicture;                   // written beside the flag, as the larger picture, when not null
    QString code;                         // the sources' code of the unit, for joining tables; not written
};

enum class FlagFormat { Icon, Bitmap };

struct MapDef {
    QString name;                         // the map name: file names and the flag folder
    Frame frame;
    QStringList columns;                  // after the record number; must hold Nazev, Patri, X, Y
    std::vector<RegionDef> regions;       // in record order
    std::vector<MultiPolygon> context;    // neighbouring land drawn as thin lines
    RasterOptions options;
    FlagFormat flags = FlagFormat::Icon;
};

struct MapSummary {
    int records = 0;
    int areas = 0;
    int flags = 0;
    QStringList undrawn;                  // regions that got no area (outside the frame)
};

// Throws when a region fills a column that the card, rankings, totals and lists of the map's
// family do not show (the program's family contract).
void checkContract(const MapDef& map);
// The table for a rasterised map; exposed for tests.
RegionTable tableFor(const MapDef& map, const RasterMap& raster);
MapSummary buildMap(const MapDef& map, const QString& programFolder);

}  // namespace atlas
