#include "regionalcheck.h"

#include "cp1250.h"
#include "datacheck.h"
#include "facts.h"
#include "postal.h"
#include "tablelines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <set>

namespace atlas {
namespace {

constexpr double kAreaTolerance = 0.01;

// The map of a code in the folder, or empty.
QString mapOfCode(const QString& folder, const QString& code) {
    const QStringList tables = QDir(folder).entryList({code + "*.csv"}, QDir::Files, QDir::Name);
    return tables.isEmpty() ? QString() : QDir(folder).filePath(tables.first());
}

struct TopLevel {
    QString name;
    std::vector<std::string> row;
};

std::vector<TopLevel> topLevel(const QString& path, std::string* header) {
    bool ok = false;
    const auto lines = readLines(path, &ok);
    std::vector<TopLevel> out;
    if (!ok || lines.empty()) return out;
    *header = lines[0];
    const int nazev = lookupColumn(lines[0], "Nazev"), patri = lookupColumn(lines[0], "Patri");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto row = splitCells(lines[i]);
        const auto cell = [&](int k) { return k >= 0 && k < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(k)] : std::string(); };
        if (QString::fromStdString(cell(patri)).toInt() != 0) continue;
        out.push_back({fromCp1250(cell(nazev)), row});
    }
    return out;
}

std::string cellAt(const std::string& header, const std::vector<std::string>& row, const std::string& column) {
    const int at = lookupColumn(header, column);
    return at > 0 && at < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(at)] : std::string();
}

}  // namespace

void checkVoivodeshipAreas(const QString& folder, const QString& sources, QStringList& problems) {
    const QString map = mapOfCode(folder, "06"), table = sources + "/pl/wojewodztwa-population.csv";
    if (map.isEmpty() || !QFile::exists(table)) return;
    std::string header;
    const auto records = topLevel(map, &header);
    std::vector<Row> rows;
    try {
        rows = readTable(table, ',');
    } catch (const std::exception& e) {
        problems << QString::fromStdString(e.what());
        return;
    }
    for (const Row& row : rows) {
        const QString name = row.count("name_cs_atlas") ? row.at("name_cs_atlas") : QString();
        const double people = (row.count("population_thousands") ? row.at("population_thousands").toDouble() : 0) * 1000;
        const double density = row.count("density_per_km2") ? row.at("density_per_km2").toDouble() : 0;
        const auto r = std::find_if(records.begin(), records.end(), [&](const TopLevel& t) { return t.name == name; });
        if (r == records.end() || density <= 0.5 || people <= 0) {
            problems << QString("%1: GUS's row '%2' found no voivodeship with an area to compare").arg(QFileInfo(map).completeBaseName(), name);
            continue;
        }
        // The density is published in whole inhabitants per km²: the area lies between these.
        const double least = people / (density + 0.5), most = people / (density - 0.5);
        const double area = QString::fromStdString(cellAt(header, r->row, "Rozloha")).toDouble();
        if (area < least * (1 - kAreaTolerance) || area > most * (1 + kAreaTolerance))
            problems << QString("%1: %2 has Rozloha %3 km², more than 1 % from GUS's %4 to %5 km² (population over density)")
                            .arg(QFileInfo(map).completeBaseName(), name).arg(area, 0, 'f', 0).arg(least, 0, 'f', 0).arg(most, 0, 'f', 0);
    }
}

PostalReport checkDistrictPostalRanges(const QString& folder, const QString& sources, QStringList& problems) {
    PostalReport report;
    const QString map = mapOfCode(folder, "04"), list = sources + "/cz/psc-list.csv";
    if (map.isEmpty() || !QFile::exists(list)) return report;
    bool ok = false;
    std::set<std::pair<int, QString>> kept;  // the lines of Cr.psc
    for (const auto& line : readLines(QDir(folder).filePath("Cr.psc"), &ok))
        if (line.size() > 6) kept.insert({QString::fromStdString(line.substr(0, 5)).toInt(), fromCp1250(line.substr(6))});
    std::vector<PostalRow> rows;
    try {
        for (const Row& row : readTable(list, ',')) {
            const int code = row.at("psc").toInt();
            QString district = row.at("nazokresu");
            if (district == QString::fromUtf8("Hlavní město Praha")) district = "Praha";
            if (kept.count({code, row.at("nazobce")})) rows.push_back({code, district, row.at("kodcobce"), row.at("nazobce")});
        }
    } catch (const std::exception& e) {
        problems << QString("%1: %2").arg(list, e.what());
        return report;
    }
    std::string header;
    const QString mapName = QFileInfo(map).completeBaseName();
    for (const auto& district : topLevel(map, &header)) {
        std::vector<PostalRange> ranges;
        for (int k = 1; k <= 6; ++k) {
            const std::string from = cellAt(header, district.row, "PSC" + std::to_string(k) + "a");
            const std::string to = cellAt(header, district.row, "PSC" + std::to_string(k) + "b");
            const auto number = [](const std::string& cell) { return QString::fromStdString(cell).trimmed().toInt(); };
            if (!from.empty()) ranges.push_back({number(from), number(to.empty() ? from : to)});
        }
        const auto codes = codesForDistrict(rows, district.name);
        for (const auto& c : codes)
            if (c.required && std::none_of(ranges.begin(), ranges.end(), [&](const PostalRange& r) { return c.code >= r.from && c.code <= r.to; }))
                problems << QString("%1: the ranges of %2 leave out its code %3").arg(mapName, district.name).arg(c.code);
        const ForeignCount shown = foreignIn(codes, ranges), fewest = foreignIn(codes, districtRanges(codes));
        if (fewest < shown)
            problems << QString("%1: the ranges of %2 take in %3 foreign codes (%4 municipalities), %5 (%6) would do")
                            .arg(mapName, district.name).arg(shown.codes).arg(shown.lines).arg(fewest.codes).arg(fewest.lines);
        report.foreignLines += shown.lines;
        report.foreignCodes += shown.codes;
        if (shown.lines > 0)
            report.lines << QString("%1: %2 foreign municipalities under %3 codes").arg(district.name).arg(shown.lines).arg(shown.codes);
    }
    return report;
}

}  // namespace atlas
