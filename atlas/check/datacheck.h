#pragma once
// The rules the program relies on in a program folder of maps: bitmaps that read and carry no
// palette or marker colour, a seed point on silver in an area of its own for every drawn
// record, a record for every silver area, parents before their parts, every column name
// landing on its own header cell, a well-formed postal-code list and flags for the states.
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
    QString summary() const;
};

struct AtlasReport {
    std::vector<MapReport> maps;
    QStringList problems;  // empty when every rule holds
    bool ok() const { return problems.isEmpty(); }
};

struct CheckOptions {
    double minFlagShare = 0.95;  // of the states on the world maps
};

AtlasReport checkAtlas(const QString& folder, const CheckOptions& options = {});

}  // namespace atlas
