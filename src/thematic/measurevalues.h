#pragma once
// What a kartogram shows: the value of one measure for every top-level region, read as the
// rankings read it, except that a region without a figure stays without one.
#include "app/families.h"
#include "rank/collect.h"
#include "rank/measures.h"

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// The measures a kartogram offers on a map of this family, in the menus' order: the numeric and
// year measures of its "Pořadí" (area, population and density; the founding year and the
// economic three where the family ranks them) and, where the family shows "Svět", the same seven
// over every world map. Telephone prefixes and domains are no values to class.
std::vector<const Measure*> KartogramMeasures(const FamilyMenus& family);

struct RegionValue {
    int source = 0;   // index into the sources read
    int record = 0;   // the record number in that source's table
    std::string name; // "Nazev" as stored (Windows-1250)
    // Nothing: "bez údaje". An empty cell, a density without an area, a record the ranking
    // leaves out (no inhabitants on a city map, a year or GDP of 0): never 0, which would read as
    // a low value. A cell holding 0 is the value 0 where the ranking lists it.
    std::optional<double> value;
};

// Every top-level region of every source, in table order, with its value of `measure`. The
// parts are left out: they take their region's class. A measure of telephone prefixes or domains
// gives nothing.
std::vector<RegionValue> MeasureValues(RankingRecords& records, const Measure& measure, const QStringList& sources);

// The values present, for classing.
std::vector<double> PresentValues(const std::vector<RegionValue>& regions);
