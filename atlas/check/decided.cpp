/*
 * Compares the top-level records of the world maps with the rows of staty.csv. The shipped records
 * are first gathered into one map keyed by decoded name, then each row of the table looks up its
 * state and its year, languages and population are compared. The comparison runs from the table to
 * the maps, so a state that only a map has is not reported here.
 */
#include "decided.h"

#include "cp1250.h"
#include "datacheck.h"
#include "facts.h"
#include "tablelines.h"

#include <QDir>
#include <QRegularExpression>
#include <cmath>
#include <map>

namespace atlas {
namespace {

// A fraction of the counted figure, not of the shipped one.
constexpr double kCountTolerance = 0.10;

struct Shipped {
    QString map;
    std::map<std::string, QString> cells;  // Rok, Jazyk, Obyvatel
};

// Maps whose table is missing or empty are passed over without a problem. If two maps carry the
// same name at the top level, the later one in the list replaces the earlier.
std::map<QString, Shipped> worldRecords(const QString& folder, const QStringList& maps) {
    std::map<QString, Shipped> out;
    for (const auto& map : maps) {
        bool ok = false;
        if (!(map.left(2).toInt(&ok) > 6 && ok)) continue;
        const auto lines = readLines(QDir(folder).filePath(map + ".csv"), &ok);
        if (!ok || lines.empty()) continue;
        const int nazev = lookupColumn(lines[0], "Nazev"), patri = lookupColumn(lines[0], "Patri");
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const auto row = splitCells(lines[i]);
            const auto cell = [&](int k) {
                return k >= 0 && k < static_cast<int>(row.size()) ? fromCp1250(row[static_cast<std::size_t>(k)]) : QString();
            };
            if (cell(patri).toInt() != 0) continue;
            Shipped s{map, {}};
            // All three keys are set even when the header lacks the column, which is what lets the
            // caller use at() without a check.
            for (const char* column : {"Rok", "Jazyk", "Obyvatel"}) s.cells[column] = cell(lookupColumn(lines[0], column));
            out[cell(nazev)] = s;
        }
    }
    return out;
}

// A column the table lacks reads the same as an empty cell.
QString cellOf(const Row& row, const QString& column) {
    const auto it = row.find(column);
    return it == row.end() ? QString() : it->second;
}

}  // namespace

// Only the first part starting with "Obyvatel:" is considered; if it has no count, the result is 0
// and *year stays untouched. From "Obyvatel: census 2022 counted 7 057 841" it takes 2022 and
// 7057841. The thousands must be set apart by single spaces for the pattern to take the whole
// number.
double countedPopulation(const QString& note, int* year) {
    for (const QString& part : note.split('|')) {
        const QString p = part.trimmed();
        if (!p.startsWith("Obyvatel:")) continue;
        static const QRegularExpression counted(R"((\d{4}) counted (\d{1,3}(?: \d{3})*))");
        const auto m = counted.match(p);
        if (!m.hasMatch()) return 0;
        if (year) *year = m.captured(1).toInt();
        return QString(m.captured(2)).remove(' ').toDouble();
    }
    return 0;
}

QStringList decidedFactProblems(const QString& folder, const QStringList& maps, const QString& facts) {
    QStringList problems;
    std::vector<Row> rows;
    try {
        rows = readTable(facts + "/staty.csv", ';');
    } catch (const std::exception& e) {
        return {QString::fromStdString(e.what())};
    }
    const auto shipped = worldRecords(folder, maps);
    // Without this return each state of the table would be reported as being on no world map.
    if (shipped.empty()) return problems;  // a folder without world maps
    for (const Row& row : rows) {
        const QString name = cellOf(row, "Nazev"), code = cellOf(row, "cca3");
        if (cellOf(row, "Mapa") == "-") continue;
        const auto it = shipped.find(name);
        if (it == shipped.end()) {
            problems << QString("staty.csv: %1 (%2) is on no world map").arg(name, code);
            continue;
        }
        const auto& s = it->second;
        // The table writes "-" for a state without a year, while the maps leave the cell empty.
        const QString rok = cellOf(row, "Rok") == "-" ? QString() : cellOf(row, "Rok");
        if (s.cells.at("Rok") != rok)
            problems << QString("%1: %2 has the year '%3', the fact table decides '%4'").arg(s.map, name, s.cells.at("Rok"), rok);
        if (s.cells.at("Jazyk") != cellOf(row, "Jazyk"))
            problems << QString("%1: %2 lists the languages '%3', the fact table decides '%4'")
                            .arg(s.map, name, s.cells.at("Jazyk"), cellOf(row, "Jazyk"));
        int year = 0;
        const double count = countedPopulation(cellOf(row, "Poznamka"), &year);
        const double population = s.cells.at("Obyvatel").toDouble();
        // For a count of 1 000 000, shipped figures from 900 000 to 1 100 000 pass. An empty cell
        // reads as 0 and is reported; a note without a count is not compared.
        if (count > 0 && std::abs(population - count) > kCountTolerance * count)
            problems << QString("%1: %2 has %3 inhabitants, more than a tenth from the %4 of %5 its note gives")
                            .arg(s.map, name).arg(population, 0, 'f', 0).arg(count, 0, 'f', 0).arg(year);
    }
    return problems;
}

}  // namespace atlas
