#include "totals/totals.h"

#include "paint/records.h"
#include "platform/bitmap.h"
#include "platform/numbers.h"

#include <algorithm>

namespace {
constexpr std::string_view AreaPattern = "## ### ##0.##";
constexpr std::string_view PopulationPattern = "# ### ### ##0";
} // namespace

double ColourTotal(RecordCursor& cursor, const Bitmap& bitmap, TColor colour, std::string_view column)
{
    double total = 0;
    const int count = cursor.count();
    for (int r = 1; r <= count; ++r) {
        cursor.current() = r;
        const SeedPoint seed = ReadSeedPoint(cursor);
        const TColor p = bitmap.pixel(seed.x, seed.y);
        if (p != colour)
            continue;
        const int parent = cursor.integer("Patri");
        if (parent >= 1) {
            cursor.current() = parent;
            const SeedPoint parentSeed = ReadSeedPoint(cursor);
            if (bitmap.pixel(parentSeed.x, parentSeed.y) == p)
                continue;
        }
        cursor.current() = r;
        total += cursor.real(column);
    }
    return total;
}

std::string TotalFigure(double total, bool isPopulation, char decimalSeparator)
{
    return FormatFloat(isPopulation ? PopulationPattern : AreaPattern, total, decimalSeparator);
}

std::string TotalText(double total, bool isPopulation, char decimalSeparator)
{
    std::string text = TotalFigure(total, isPopulation, decimalSeparator);
    if (!isPopulation)
        text += AreaUnit;
    return text;
}

QString TotalCaption(bool isPopulation, int colourIndex)
{
    const QString base = isPopulation ? QStringLiteral("Součet obyvatel") : QStringLiteral("Součet rozlohy");
    return base + QString(std::max(colourIndex, 0), QLatin1Char(' '));
}

bool CaptionIsPopulation(const QString& caption)
{
    return caption.left(15) == QStringLiteral("Součet obyvatel");
}
