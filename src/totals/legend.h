#pragma once
// The legend of a map's picture: one row per palette colour in use, with the totals of that
// colour as the total windows show them.
#include "platform/colour.h"

#include <QString>

#include <vector>

class Bitmap;
class RecordCursor;
struct FamilyContract;

// Which total columns the legend shows.
struct LegendColumns {
    bool area = false;
    bool population = false;
};

// The totals the legend shows follow the map's rules: a total the family's menu offers ("Součet
// rozlohy" is disabled on the Moravian map) and that at least one top-level region has a value
// for (a map without population shows no "Obyvatel 0"). The cursor ends on the last record.
LegendColumns LegendColumnsOf(RecordCursor& cursor, const FamilyContract& contract);

// A total as the legend prints it: the total window's figure (the area with its unit), without
// the spaces the pattern writes in front of a short number.
QString LegendFigure(double total, bool isPopulation, char decimalSeparator);

struct LegendRow {
    TColor colour = 0;
    QString name;       // the colour's name in the "Barva" menu
    int regions = 0;    // top-level regions that show the colour at their seed point
    QString area;       // the area total with its unit; empty where the table has no area column
    QString population; // the population total; empty where the table has no population column
    bool operator==(const LegendRow&) const = default;
};

// A row for every palette colour, in the order of the "Barva" menu, that a region or a part of a
// region shows at its seed point: every colour the map shows in a region. `regions` counts the
// top-level regions (those of the region menu) of the colour, none where only parts show it. The
// totals are the total windows' own sums and figures, without the spaces the figures keep in
// front of a short number. The cursor ends wherever the last total left it.
std::vector<LegendRow> MapLegend(RecordCursor& cursor, const Bitmap& bitmap, LegendColumns columns,
                                 char decimalSeparator);
