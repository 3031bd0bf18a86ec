#include "totals/legend.h"

#include "app/familycontract.h"
#include "paint/palette.h"
#include "paint/records.h"
#include "platform/bitmap.h"
#include "platform/text.h"
#include "totals/totals.h"

#include <map>

namespace {

// A figure as the legend prints it: right-aligned in its column, so the pattern's leading spaces
// go.
QString Figure(const std::string& cp1252)
{
    QString text = FromCp1252(cp1252);
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' '))
        ++start;
    return text.mid(start);
}

} // namespace

QString LegendFigure(double total, bool isPopulation, char decimalSeparator)
{
    return Figure(TotalText(total, isPopulation, decimalSeparator));
}

LegendColumns LegendColumnsOf(RecordCursor& cursor, const FamilyContract& contract)
{
    LegendColumns columns;
    const int count = cursor.count();
    for (int r = 1; r <= count; ++r) {
        cursor.current() = r;
        if (cursor.integer("Patri") != 0)
            continue;
        columns.area = columns.area || (contract.areaTotal && cursor.real(AreaColumn) > 0);
        columns.population = columns.population || (contract.populationTotal && cursor.real(PopulationColumn) > 0);
    }
    return columns;
}

std::vector<LegendRow> MapLegend(RecordCursor& cursor, const Bitmap& bitmap, LegendColumns columns,
                                 char decimalSeparator)
{
    std::map<TColor, int> regions; // every colour shown, with its top-level regions
    const int count = cursor.count();
    for (int r = 1; r <= count; ++r) {
        cursor.current() = r;
        const bool topLevel = cursor.integer("Patri") == 0;
        const SeedPoint seed = ReadSeedPoint(cursor);
        const TColor colour = bitmap.pixel(seed.x, seed.y);
        if (ColourIndex(colour) != 0)
            regions[colour] += topLevel ? 1 : 0;
    }

    std::vector<LegendRow> rows;
    for (const PaletteEntry& entry : Palette) {
        const auto found = regions.find(entry.colour);
        if (found == regions.end())
            continue;
        LegendRow row;
        row.colour = entry.colour;
        row.name = QString::fromUtf8(entry.caption.data(), static_cast<qsizetype>(entry.caption.size()));
        row.regions = found->second;
        if (columns.area)
            row.area = LegendFigure(ColourTotal(cursor, bitmap, entry.colour, AreaColumn), false, decimalSeparator);
        if (columns.population)
            row.population =
                LegendFigure(ColourTotal(cursor, bitmap, entry.colour, PopulationColumn), true, decimalSeparator);
        rows.push_back(std::move(row));
    }
    return rows;
}
