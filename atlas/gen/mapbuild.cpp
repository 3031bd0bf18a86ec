#include "mapbuild.h"

#include "app/familycontract.h"
#include "flagpicture.h"

#include <QDir>
#include <stdexcept>

namespace atlas {

RegionTable tableFor(const MapDef& map, const RasterMap& raster) {
    RegionTable table(map.columns);
    for (std::size_t i = 0; i < map.regions.size(); ++i) {
        const RegionDef& region = map.regions[i];
        const auto& areas = raster.areas[i];
        std::map<QString, QString> cells = region.cells;
        cells["Nazev"] = region.name;
        cells["Patri"] = "0";
        cells["X"] = areas.empty() ? "-1" : QString::number(areas[0].seed.x());
        cells["Y"] = areas.empty() ? "-1" : QString::number(areas[0].seed.y());
        const int parent = table.add(cells);
        for (std::size_t k = 1; k < areas.size(); ++k)
            table.add({{"Nazev", region.name},
                       {"Patri", QString::number(parent)},
                       {"X", QString::number(areas[k].seed.x())},
                       {"Y", QString::number(areas[k].seed.y())}});
    }
    return table;
}

void checkContract(const MapDef& map) {
    const FamilyContract contract = FamilyContractOf(map.name);
    for (const auto& region : map.regions)
        for (const auto& [column, value] : region.cells)
            if (!value.isEmpty() && !contract.mayFill(column.toStdString()))
                throw std::runtime_error(map.name.toStdString() + ": " + region.name.toStdString() + " fills " +
                                         column.toStdString() + ", which the family shows nowhere");
}

MapSummary buildMap(const MapDef& map, const QString& programFolder) {
    // A table the program's family rules would hide or draw over is never written.
    checkContract(map);
    std::vector<RegionShape> shapes;
    for (const auto& r : map.regions) shapes.push_back(r.shape);
    const RasterMap raster = rasterize(map.frame, shapes, map.context, map.options);
    const QDir folder(programFolder);
    writeBitmap(raster.bitmap, folder.filePath(map.name + ".bmp"));
    const RegionTable table = tableFor(map, raster);
    table.write(folder.filePath(map.name + ".csv"));

    MapSummary summary;
    summary.records = table.size();
    const QString flagFolder = folder.filePath("vlajky/" + map.name);
    QDir(flagFolder).removeRecursively();
    for (std::size_t i = 0; i < map.regions.size(); ++i) {
        summary.areas += static_cast<int>(raster.areas[i].size());
        if (raster.areas[i].empty()) summary.undrawn << map.regions[i].name;
        const QImage& flag = map.regions[i].flag;
        if (flag.isNull()) continue;
        QDir().mkpath(flagFolder);
        const QString flagPath = flagFolder + "/" + map.regions[i].name + (map.flags == FlagFormat::Icon ? ".ico" : ".bmp");
        if (map.flags == FlagFormat::Icon) writeIcon(flag, flagPath);
        else writeBitmap(flag.convertToFormat(QImage::Format_RGB888), flagPath);
        if (const QImage& picture = map.regions[i].flagPicture; !picture.isNull())
            writeFlagPicture(picture, flagPicturePath(flagPath));
        ++summary.flags;
    }
    return summary;
}

}  // namespace atlas
