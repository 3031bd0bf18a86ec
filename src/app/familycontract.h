#pragma once
// What a map's family presents from its region table: the columns its fact card shows in a row
// of its own, those its offered rankings and totals read, and those of the lists opened from the
// card. The atlas fills nothing else, its data check holds every shipped table to this, and the
// picture's legend offers only the totals named here: one table that they all agree with.
#include <QString>

#include <string>
#include <string_view>
#include <vector>

struct FamilyContract {
    // Columns whose value the card shows in a row of its own: a row that no other row, oval or
    // picture covers and that lies within the card's height, as the family's layout places it.
    std::vector<std::string> cardRows;
    // Columns read by the rankings the family's menus offer ("Pořadí", and "Svět" for a map that
    // is a world source).
    std::vector<std::string> rankings;
    bool areaTotal = false;       // "Součet rozlohy" is enabled
    bool populationTotal = false; // "Součet obyvatel"
    // Columns of the lists opened from the card (the municipalities' postal ranges).
    std::vector<std::string> lists;

    // Whether a table of this family may fill the column: the record's own structure (number,
    // name, parent, seed point) or anything the family presents. Column names compare as the
    // record cursor compares them, ignoring the case of ASCII letters.
    bool mayFill(std::string_view column) const;
};

// The contract of a map by its name (the file name less ".bmp"): the card rows by the card
// family's word in the name, the rankings and totals by the map code's menus.
FamilyContract FamilyContractOf(const QString& mapName);

// The structural columns every table holds.
const std::vector<std::string>& RecordColumns();
