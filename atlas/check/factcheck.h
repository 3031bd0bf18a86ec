#pragma once
// Rules on the facts of the region tables that the program does not rely on but a reader
// would stop at: a region named twice at the top level of one map (a further area of it that
// lost its parent), a sovereign state of a world map (one with no Separ note) without its
// area, population, year, faith, language or currency, and two states of the world maps with
// exactly the same GDP per inhabitant (one figure copied to another country), and a population
// far from the state's latest census where the world sources are known to lag it.
#include <QString>
#include <QStringList>
#include <string>

namespace atlas {

// `maps` are the map names (file names without ".csv"); world maps are those numbered 07 on.
void checkFacts(const QString& folder, const QStringList& maps, QStringList& problems);

// The census rule for one state of a world map, by its English name and its Obyvatel cell.
QStringList censusProblems(const QString& map, const QString& anglicky, const std::string& obyvatel);

}  // namespace atlas
