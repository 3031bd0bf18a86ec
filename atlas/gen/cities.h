#pragma once
// The maps of Ostrava's boroughs and of Moravia's ORP units, and the rules that fill their
// tables where the sources leave a choice.
#include "facts.h"
#include "mapbuild.h"

#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

namespace atlas {

// The main postal code of a borough, written "702 00". The candidates are the codes of the part
// that gives the borough its name (the part whose name begins the borough's name) or, when no
// part does, the codes that most of its parts share. Among them wins the code that the fewest
// rows of the whole postal list use, then the lowest. Empty when the borough has no code.
QString mainPostalCode(const QString& borough, const QStringList& parts,
                       const std::map<QString, std::set<int>>& codesOfPart,
                       const std::map<int, int>& rowsPerCode);

// Fills "Rok" (the first written mention) and "Pripojeni" (the year the borough joined the city
// for good) from the boroughs' fact table, joined by the borough's name. A row that names no
// borough, a borough without a row, a joining year missing, or a cell that is not a year stops
// the generator; a first mention may be unknown (its cell empty).
void addBoroughYears(const std::vector<Row>& facts, std::vector<RegionDef>& boroughs, const QString& table);

}  // namespace atlas
