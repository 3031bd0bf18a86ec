#pragma once
// Figures from the statistical tables joined to the regions of a map by the codes that both the
// shapes and the tables carry. A join never guesses: a table row whose code names no region, or
// a region whose code no row carries, stops the generator.
#include "mapbuild.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace atlas {

// One column of a statistical table by its code column. Throws std::runtime_error naming the
// file when it cannot be read, lacks a column, repeats a code or leaves a value empty.
std::map<QString, QString> readByCode(const QString& path, const QString& codeColumn,
                                      const QString& valueColumn);

struct JoinGaps {
    QStringList rowsWithoutRegion;  // codes of the table that no region carries
    QStringList regionsWithoutRow;  // names (and codes) of regions the table lacks
    bool empty() const { return rowsWithoutRegion.isEmpty() && regionsWithoutRow.isEmpty(); }
    QString describe(const QString& table) const;
};

JoinGaps joinGaps(const std::vector<RegionDef>& regions, const std::map<QString, QString>& values);
// Writes values[region.code] into `column` of every region. Throws std::runtime_error when the
// join has gaps in either direction.
void joinByCode(std::vector<RegionDef>& regions, const std::map<QString, QString>& values,
                const QString& column, const QString& table);

// Złoty per US dollar, the 2022 average (the year of the Polish regional accounts): the ECB's
// annual average reference rates for 2022, 4.6861 złoty and 1.0530 dollars per euro.
inline constexpr double kPlnPerUsd2022 = 4.6861 / 1.0530;
// GDP per inhabitant in whole US dollars from złoty.
QString usdFromPln(const QString& pln);

// The population tables of the regional maps, joined by code.
void addPopulation(const QString& sources, const QString& table, const QString& codeColumn,
                   const QString& valueColumn, std::vector<RegionDef>& regions);

// "HDP" of the voivodeships: GDP per inhabitant of 2022 in US dollars.
void addPolishGdp(const QString& sources, std::vector<RegionDef>& regions);

}  // namespace atlas
