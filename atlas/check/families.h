#pragma once
// What the program makes of a map's name, as far as the atlas must honour it: the family words
// that choose a card and ranking variant, and the columns the default atlas fills for every
// region. What each family may fill at all is the program's own contract (app/familycontract.h).
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace atlas {

// Problems with the words in a map name: a family code whose word the name lacks ("01" without
// "Ostrava"), or a family word in the name of a map of another code.
QStringList familyNameProblems(const QString& map);
// The columns the default atlas fills for every top-level region of a map of this code; a
// region without one found no row in its source table.
const std::vector<std::string>& requiredColumns(const QString& map);

struct PopulationTable {
    QString code;      // the map code
    QString table;     // the staged table, relative to the sources folder
    QString column;    // its population column
    double total = 0;  // the total its publisher states for the table, where one is stated
};
const std::vector<PopulationTable>& populationTables();

}  // namespace atlas
