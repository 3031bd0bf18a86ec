// "02 Moravsko": the ORP units of the four Moravian regions, each with the district it lies in;
// the other Czech ORP units (Vysočina's among them) and the neighbouring states as context.
#include "mapframe.h"
#include "overlay.h"
#include "population.h"
#include "sources.h"

#include <QSet>

namespace atlas {

void buildMoravia(const Inputs& in, const QString& out, QTextStream& log) {
    // Jihomoravský, Olomoucký, Zlínský and Moravskoslezský kraj. Vysočina straddles the old
    // border of Bohemia and Moravia and is left as context.
    const QSet<QString> moravian = {"CZ064", "CZ071", "CZ072", "CZ080"};
    std::vector<MultiPolygon> districtShapes;
    QStringList districtNames;
    for (const auto& f : readTopoJson(in.sources + "/cz/okresy.topo.json", "okresy")) {
        districtShapes.push_back(f.shape);
        districtNames << f.properties["NAZ_LAU1"].toString();
    }

    std::vector<RegionDef> units;
    std::vector<MultiPolygon> context;
    for (const auto& f : readGeoJson(in.sources + "/cz/orp.geojson")) {
        if (!moravian.contains(f.properties["KOD_CZNUTS3"].toString())) {
            context.push_back(f.shape);
            continue;
        }
        RegionDef r;
        r.name = f.properties["NAZ_ORP"].toString();
        r.code = f.properties["KOD_ORP"].toString();
        r.shape.shape = f.shape;
        const Overlap district = largestOverlap(f.shape, districtShapes);
        if (district.index < 0) throw std::runtime_error("no district holds the ORP unit " + r.name.toStdString());
        // The district outlines are coarse: a unit on a district border shows as split.
        if (district.share < 0.8)
            log << "ORP " << r.name << ": " << qRound(district.share * 100) << " % in the district "
                << districtNames[district.index] << "\n";
        r.cells = {{"Rozloha", QString::number(areaKm2(f.shape), 'f', 0)},
                   {"Okres", "okres " + districtNames[district.index]}};
        units.push_back(std::move(r));
    }
    // ČSÚ's municipal figures of 1 January 2024 summed per unit: no census table per ORP unit
    // was at hand, and one date for the whole map matters more than the kind of count.
    addPopulation(in.sources, "cz/orp-moravia-population.csv", "kod_orp", "population", units);
    sortByName(units);
    for (auto& shape : contextExcept(worldFeatures(in), {"CZE"})) context.push_back(std::move(shape));

    MapDef map{"02 Moravsko", frameAround(units, 17.3, 49.4, 1300),
               {"Nazev", "Patri", "X", "Y", "Rozloha", "Obyvatel", "Okres"}, units, context, {}, FlagFormat::Bitmap};
    logSummary(log, map.name, buildMap(map, out));
}

}  // namespace atlas
