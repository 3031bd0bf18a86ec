#include "factcheck.h"

#include "cp1250.h"
#include "datacheck.h"
#include "tablelines.h"

#include <QDir>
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

}  // namespace

void checkFacts(const QString& folder, const QStringList& maps, QStringList& problems) {
    const QDir dir(folder);
    std::map<std::string, QStringList> namesByGdp;  // world maps
    for (const auto& map : maps) {
        const auto records = topLevelRecords(dir.filePath(map + ".csv"), {"Separ", "HDP", "Rozloha", "Obyvatel", "Rok", "Verici", "Jazyk", "Mena"});
        std::set<QString> seen;
        for (const auto& r : records)
            if (!seen.insert(r.name).second)
                problems << QString("%1: %2 is named twice at the top level (a further area without its parent?)").arg(map, r.name);
        if (!isWorldMap(map)) continue;
        for (const auto& r : records) {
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
