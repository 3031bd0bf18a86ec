// "01 Ostrava": the city's boroughs (městské obvody), with the parts of the city each holds and
// its main postal code; the borders of the ORP units and of Poland around it as context.
#include "cities.h"
#include "facts.h"
#include "mapframe.h"
#include "population.h"
#include "sources.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace atlas {

QString mainPostalCode(const QString& borough, const QStringList& parts,
                       const std::map<QString, std::set<int>>& codesOfPart,
                       const std::map<int, int>& rowsPerCode) {
    const auto codesOf = [&](const QString& part) {
        const auto it = codesOfPart.find(part);
        return it == codesOfPart.end() ? std::set<int>{} : it->second;
    };
    std::set<int> candidates;
    for (const QString& part : parts)
        if (borough.startsWith(part)) candidates = codesOf(part);
    int shared = 0;  // parts that use a candidate, in the case without a namesake part
    std::map<int, int> partsUsing;
    if (candidates.empty()) {
        for (const QString& part : parts)
            for (int code : codesOf(part)) shared = std::max(shared, ++partsUsing[code]);
        for (const auto& [code, count] : partsUsing)
            if (count == shared) candidates.insert(code);
    }
    if (candidates.empty()) return {};
    const auto rows = [&](int code) {
        const auto it = rowsPerCode.find(code);
        return it == rowsPerCode.end() ? 0 : it->second;
    };
    const int best = *std::min_element(candidates.begin(), candidates.end(), [&](int a, int b) {
        return std::make_tuple(rows(a), a) < std::make_tuple(rows(b), b);
    });
    const QString digits = QString::number(best);
    return digits.left(3) + " " + digits.mid(3);
}

namespace {

// A year of the city's history: four digits, no later than the atlas.
bool isYear(const QString& text) {
    bool ok = false;
    const int year = text.toInt(&ok);
    return ok && text.size() == 4 && year >= 1000 && year <= 2026;
}

}  // namespace

void addBoroughYears(const std::vector<Row>& facts, std::vector<RegionDef>& boroughs, const QString& table) {
    const auto fail = [&](const QString& why) { throw std::runtime_error((table + ": " + why).toStdString()); };
    const auto cell = [](const Row& row, const char* column) {
        const auto it = row.find(column);
        return it == row.end() ? QString() : it->second;
    };
    std::map<QString, const Row*> byName;
    for (const Row& row : facts)
        if (!byName.emplace(cell(row, "Nazev"), &row).second) fail("the borough " + cell(row, "Nazev") + " has two rows");
    for (RegionDef& borough : boroughs) {
        const auto found = byName.find(borough.name);
        if (found == byName.end()) fail("no row for the borough " + borough.name);
        const QString mention = cell(*found->second, "Rok"), joined = cell(*found->second, "Pripojeni");
        if (!mention.isEmpty() && !isYear(mention)) fail(borough.name + ": Rok '" + mention + "' is not a year");
        if (!isYear(joined)) fail(borough.name + ": Pripojeni '" + joined + "' is not a year");
        if (!mention.isEmpty() && mention.toInt() > joined.toInt()) fail(borough.name + ": joined before its first mention");
        borough.cells["Rok"] = mention;
        borough.cells["Pripojeni"] = joined;
        byName.erase(found);
    }
    if (!byName.empty()) fail("the row " + byName.begin()->first + " names no borough of the map");
}

void buildOstrava(const Inputs& in, const QString& out, QTextStream& log) {
    std::map<int, int> rowsPerCode;
    std::map<QString, std::set<int>> codesOfPart;
    for (const auto& row : readTable(in.sources + "/cz/psc-list.csv", ',')) {
        bool ok = false;
        const int code = row.at("psc").toInt(&ok);
        if (!ok) continue;
        ++rowsPerCode[code];
        if (row.at("nazobce") == "Ostrava") codesOfPart[row.at("nazcobce")].insert(code);
    }

    std::vector<RegionDef> boroughs;
    for (const auto& f : readGeoJson(in.sources + "/cz/ostrava-obvody.geojson")) {
        RegionDef r;
        r.name = f.properties["nazev_obvodu"].toString();
        r.code = f.properties["kod_obvodu"].toString();
        r.shape.shape = f.shape;
        QStringList parts = f.properties["casti_obce"].toString().split(';', Qt::SkipEmptyParts);
        for (QString& part : parts) part = part.trimmed();
        r.cells = {{"Rozloha", QString::number(areaKm2(f.shape), 'f', 2)}, {"Obvod", parts.join(", ")},
                   {"PSC", mainPostalCode(r.name, parts, codesOfPart, rowsPerCode)}};
        if (r.cells["PSC"].isEmpty()) log << "no postal code for the borough " << r.name << "\n";
        boroughs.push_back(std::move(r));
    }
    addBoroughYears(readTable(in.sources + "/cz/ostrava-obvody-facts.csv", ';'), boroughs, "cz/ostrava-obvody-facts.csv");
    // The census of 2021 is the one count of every borough on one day.
    addPopulation(in.sources, "cz/ostrava-obvody-population.csv", "kod_obvodu", "population", boroughs);
    sortByName(boroughs);

    // The sources draw no municipalities around the city: the ORP units are the finest.
    std::vector<MultiPolygon> context;
    for (const auto& f : readGeoJson(in.sources + "/cz/orp.geojson")) context.push_back(f.shape);
    for (auto& shape : contextExcept(worldFeatures(in), {"CZE"})) context.push_back(std::move(shape));

    MapDef map{"01 Ostrava", frameAround(boroughs, 18.25, 49.82, 850),
               {"Nazev", "Patri", "X", "Y", "Rozloha", "Obyvatel", "Rok", "Obvod", "Pripojeni", "PSC"},
               boroughs, context, {}, FlagFormat::Bitmap};
    logSummary(log, map.name, buildMap(map, out));
}

}  // namespace atlas
