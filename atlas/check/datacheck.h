#pragma once
// The rules the program relies on in a program folder of maps: bitmaps that read, fit a Full
// HD screen at zoom 1 and carry no palette or marker colour, family words only in maps of
// their code, the facts the default atlas promises filled for every region, a seed point on silver in an area of its own for every drawn
// record, a record for every silver area, parents before their parts, every column name
// landing on its own header cell, a well-formed postal-code list, flags for the states and the
// larger picture of the flag beside every flag icon.
#include "regionalcheck.h"

#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

namespace atlas {

// The names the program looks up in a region table.
const std::vector<std::string>& columnVocabulary();
// The header cell (from 0) at which the program's lookup of a column name lands, or -1. The
// rest of the header line is compared, by prefix, ignoring the case of ASCII letters.
int lookupColumn(const std::string& header, const std::string& name);

struct MapReport {
    QString map;
    int records = 0;
    int areas = 0;
    int flags = 0;
    std::map<std::string, int> filled;  // non-empty cells per column
    int width = 0, height = 0;          // of the bitmap
    int regions = 0;                    // top-level records: the ones whose facts a card shows
    // Per column the card of the map's family shows: the percentage of top-level records whose
    // cell is filled (a number greater than zero for the numeric columns).
    std::vector<std::pair<std::string, int>> cardShares;
    double population = 0;              // sum of "Obyvatel" over the top-level records
    int populated = 0;                  // top-level records with "Obyvatel" above zero
    QString summary() const;
};

struct AtlasReport {
    std::vector<MapReport> maps;
    QStringList problems;  // empty when every rule holds
    PostalReport postal;   // what the districts' lists show of other districts (with the sources)
    bool ok() const { return problems.isEmpty(); }
};

struct CheckOptions {
    double minFlagShare = 0.95;  // of the states on the world maps
    // The regional source folder; when given, every row of each population table must have
    // found its region (the rows and their sum match the map's populated regions).
    QString sources;
    // The curated fact tables; when given, the world maps are held to the decided years,
    // languages and counted populations of staty.csv.
    QString facts;
};

AtlasReport checkAtlas(const QString& folder, const CheckOptions& options = {});

}  // namespace atlas
