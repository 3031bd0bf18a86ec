#include "factcheck.h"

#include "cp1250.h"
#include "datacheck.h"
#include "tablelines.h"

#include <QDir>
#include <cmath>
#include <map>
#include <set>

namespace atlas {
namespace {

bool isWorldMap(const QString& map) {
    bool ok = false;
    return map.left(2).toInt(&ok) > 6 && ok;
}

struct TopLevel {
    QString name;
    std::map<std::string, std::string> cells;  // by column name, as the program looks it up
};

// The top-level records of a table with the cells of the named columns.
std::vector<TopLevel> topLevelRecords(const QString& path, const std::vector<std::string>& columns) {
    bool ok = false;
    const auto lines = readLines(path, &ok);
    std::vector<TopLevel> out;
    if (!ok || lines.empty()) return out;
    const int nazev = lookupColumn(lines[0], "Nazev"), patri = lookupColumn(lines[0], "Patri");
    if (nazev < 0 || patri < 0) return out;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto row = splitCells(lines[i]);
        const auto cell = [&](int k) { return k >= 0 && k < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(k)] : std::string(); };
        const QString parent = QString::fromStdString(cell(patri)).trimmed();
        if (!parent.isEmpty() && parent.toInt() != 0) continue;
        TopLevel r{fromCp1250(cell(nazev)), {}};
        for (const auto& c : columns)
            if (lookupColumn(lines[0], c) >= 0) r.cells[c] = cell(lookupColumn(lines[0], c));
        out.push_back(std::move(r));
    }
    return out;
}

// Latest censuses that the world sources lag behind, by the English name the tables carry: a
// state's population that strays from its census by more than a tenth (more than growth since
// would explain) is a source's older estimate. The US territories all take the US census of 2020.
struct Census {
    const char* anglicky;
    int year;
    double population;
};
const Census kCensuses[] = {
    {"Iraq", 2024, 46118793},
    {"Namibia", 2023, 3022401},
    {"Northern Mariana Islands", 2020, 47329},
    {"American Samoa", 2020, 49710},
    {"Guam", 2020, 153836},
    {"United States Virgin Islands", 2020, 87146},
    {"Puerto Rico", 2020, 3285874},
};
constexpr double kCensusTolerance = 0.10;

}  // namespace

QStringList censusProblems(const QString& map, const QString& anglicky, const std::string& obyvatel) {
    QStringList problems;
    for (const Census& c : kCensuses) {
        if (anglicky != QLatin1String(c.anglicky)) continue;
        const double population = QString::fromStdString(obyvatel).toDouble();
        if (std::abs(population - c.population) > kCensusTolerance * c.population)
            problems << QString("%1: %2 has %3 inhabitants, its census of %4 counted %5")
                            .arg(map, anglicky).arg(population, 0, 'f', 0).arg(c.year).arg(c.population, 0, 'f', 0);
    }
    return problems;
}

void checkFacts(const QString& folder, const QStringList& maps, QStringList& problems) {
    const QDir dir(folder);
    std::map<std::string, QStringList> namesByGdp;  // world maps
    for (const auto& map : maps) {
        const auto records = topLevelRecords(dir.filePath(map + ".csv"), {"Separ", "HDP", "Rozloha", "Obyvatel", "Rok", "Verici", "Jazyk", "Mena", "Anglicky"});
        std::set<QString> seen;
        for (const auto& r : records)
            if (!seen.insert(r.name).second)
                problems << QString("%1: %2 is named twice at the top level (a further area without its parent?)").arg(map, r.name);
        if (!isWorldMap(map)) continue;
        for (const auto& r : records) {
            problems << censusProblems(map, fromCp1250(r.cells.count("Anglicky") ? r.cells.at("Anglicky") : std::string()),
                                       r.cells.count("Obyvatel") ? r.cells.at("Obyvatel") : std::string());
            const auto separ = r.cells.find("Separ");
            if (separ != r.cells.end() && separ->second.empty())
                for (const char* column : {"Rozloha", "Obyvatel", "Rok", "Verici", "Jazyk", "Mena"}) {
                    const auto c = r.cells.find(column);
                    if (c != r.cells.end() && c->second.empty())
                        problems << QString("%1: the state %2 has no %3").arg(map, r.name, column);
                }
            const auto hdp = r.cells.find("HDP");
            if (hdp != r.cells.end() && !hdp->second.empty() && !namesByGdp[hdp->second].contains(r.name))
                namesByGdp[hdp->second] << r.name;
        }
    }
    for (const auto& [gdp, names] : namesByGdp)
        if (names.size() > 1)
            problems << QString("%1 share the HDP %2 exactly (a figure copied?)").arg(names.join(", ")).arg(gdp.c_str());
}

}  // namespace atlas
