#include "population.h"

#include "facts.h"

#include <cmath>
#include <set>
#include <stdexcept>

namespace atlas {

std::map<QString, QString> readByCode(const QString& path, const QString& codeColumn, const QString& valueColumn) {
    std::map<QString, QString> out;
    for (const Row& row : readTable(path, ',')) {
        const auto code = row.find(codeColumn), value = row.find(valueColumn);
        if (code == row.end() || value == row.end())
            throw std::runtime_error(path.toStdString() + ": no column " +
                                     (code == row.end() ? codeColumn : valueColumn).toStdString());
        if (code->second.isEmpty() || value->second.isEmpty())
            throw std::runtime_error(path.toStdString() + ": an empty cell in the row of '" + code->second.toStdString() + "'");
        if (!out.emplace(code->second, value->second).second)
            throw std::runtime_error(path.toStdString() + ": the code " + code->second.toStdString() + " repeats");
    }
    return out;
}

QString JoinGaps::describe(const QString& table) const {
    QStringList parts;
    if (!rowsWithoutRegion.isEmpty()) parts << "rows without a region: " + rowsWithoutRegion.join(", ");
    if (!regionsWithoutRow.isEmpty()) parts << "regions without a row: " + regionsWithoutRow.join(", ");
    return table + ": " + parts.join("; ");
}

JoinGaps joinGaps(const std::vector<RegionDef>& regions, const std::map<QString, QString>& values) {
    JoinGaps gaps;
    std::set<QString> codes;
    for (const auto& r : regions) {
        codes.insert(r.code);
        if (r.code.isEmpty() || !values.count(r.code))
            gaps.regionsWithoutRow << QString("%1 (%2)").arg(r.name, r.code.isEmpty() ? QString("no code") : r.code);
    }
    for (const auto& [code, value] : values)
        if (!codes.count(code)) gaps.rowsWithoutRegion << code;
    return gaps;
}

void joinByCode(std::vector<RegionDef>& regions, const std::map<QString, QString>& values, const QString& column,
                const QString& table) {
    const JoinGaps gaps = joinGaps(regions, values);
    if (!gaps.empty()) throw std::runtime_error(gaps.describe(table).toStdString());
    for (auto& r : regions) r.cells[column] = values.at(r.code);
}

QString usdFromPln(const QString& pln) {
    bool ok = false;
    const double value = pln.toDouble(&ok);
    if (!ok || value <= 0) throw std::runtime_error("not an amount in złoty: '" + pln.toStdString() + "'");
    return QString::number(std::llround(value / kPlnPerUsd2022));
}

void addPopulation(const QString& sources, const QString& table, const QString& codeColumn,
                   const QString& valueColumn, std::vector<RegionDef>& regions) {
    joinByCode(regions, readByCode(sources + "/" + table, codeColumn, valueColumn), "Obyvatel", table);
}

void addPolishGdp(const QString& sources, std::vector<RegionDef>& regions) {
    const QString table = "pl/wojewodztwa-population.csv";
    auto perHead = readByCode(sources + "/" + table, "teryt", "gdp_per_capita_pln");
    for (auto& [code, value] : perHead) value = usdFromPln(value);
    joinByCode(regions, perHead, "HDP", table);
}

}  // namespace atlas
