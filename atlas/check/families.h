#pragma once
// What the program makes of a map's name and what its card shows, as far as the atlas must
// honour it: the family words that choose a card and ranking variant, the columns each
// family's card shows, those the default atlas fills for every region, and the screen size.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace atlas {

// Problems with the words in a map name: a family code whose word the name lacks ("01" without
// "Ostrava"), or a family word in the name of a map of another code.
QStringList familyNameProblems(const QString& map);
// The columns whose texts the card of the map's family shows (within its height, not covered
// by another row), in the order of the card.
const std::vector<std::string>& cardColumns(const QString& map);
// The columns the default atlas fills for every top-level region of a map of this code; a
// region without one found no row in its source table.
const std::vector<std::string>& requiredColumns(const QString& map);

struct PopulationTable {
    QString code;      // the map code
    QString table;     // the staged table, relative to the sources folder
    QString column;    // its population column
};
const std::vector<PopulationTable>& populationTables();

}  // namespace atlas
