#pragma once
// The rows of a kartogram's legend: one per class with its colour, its range written as the
// rankings write values, how many regions of the map it holds and their totals, and a row for
// the regions without a value.
#include "platform/colour.h"
#include "rank/measures.h"
#include "thematic/classes.h"
#include "totals/legend.h"

#include <QString>

#include <optional>
#include <vector>

// A region of the map shown, with what the legend sums of it.
struct ShownRegion {
    std::optional<double> value;
    double area = 0;
    double population = 0;
};

struct KartogramRow {
    TColor colour = 0;
    bool noValue = false; // the "bez údaje" row, drawn with the hatch
    QString range;
    int regions = 0;
    QString area;       // empty unless the legend shows the area column
    QString population; // empty unless it shows the population column
    bool operator==(const KartogramRow&) const = default;
};

// A value as the ranking of `kind` writes it: numbers grouped by threes with two decimals at
// most, years before Christ with " př.n.l.".
QString RankedValueText(double value, RankKind kind, char decimalSeparator);

// The range of class `index` of `bounds` over the values classed: the least and the greatest
// value it holds ("12 – 1 000", one value alone as itself); a class holding none (equal
// intervals) names its steps ("nad 10 do 20").
QString ClassRange(const std::vector<double>& classed, const std::vector<double>& bounds, int index, RankKind kind,
                   char decimalSeparator);

// One row per class of `bounds` (none where no value was classed), coloured by `colours` (one
// per class), counting the regions of `shown` in it, then the "bez údaje" row where a region
// of `shown` has no value. The values classed may be more than those shown (every world map's
// regions classed together, the open map's shown).
std::vector<KartogramRow> KartogramLegendRows(const std::vector<double>& classed, const std::vector<double>& bounds,
                                              const std::vector<TColor>& colours, const std::vector<ShownRegion>& shown,
                                              RankKind kind, LegendColumns columns, char decimalSeparator);

// The method's name as the legend gives it.
QString MethodCaption(ClassMethod method);
// "5 tříd", "3 třídy".
QString ClassCountCaption(int classes);
