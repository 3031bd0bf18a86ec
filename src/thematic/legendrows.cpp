/*
 * Turns classed values and the regions on the map into the wording and totals of a legend.
 * KartogramLegendRows sums the regions class by class, then takes each class's wording from
 * ClassRange, which writes its numbers through RankedValueText. Ranges come from `classed` while
 * counts and totals come from `shown`, so a row can carry a range and still count 0 regions.
 * Nothing is kept between calls.
 */
#include "thematic/legendrows.h"

#include "platform/numbers.h"
#include "platform/text.h"
#include "rank/order.h"
#include "thematic/schemes.h"

#include <algorithm>
#include <limits>

QString RankedValueText(double value, RankKind kind, char decimalSeparator)
{
    const std::string general = FloatToStr(value, decimalSeparator);
    return FromCp1250(kind == RankKind::Year ? YearText(general) : NumberText(general, decimalSeparator));
}

QString ClassRange(const std::vector<double>& classed, const std::vector<double>& bounds, int index, RankKind kind,
                   char decimalSeparator)
{
    // Starting from +infinity and -infinity leaves low above high until a value falls in the
    // class, so `low <= high` below also tells whether the class holds anything.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const double v : classed)
        if (ClassOf(bounds, v) == index) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    const auto text = [&](double v) { return RankedValueText(v, kind, decimalSeparator); };
    if (low <= high) {
        const QString lowText = text(low);
        const QString highText = text(high);
        // The texts are compared, not the numbers: 12.341 and 12.344 read alike at two decimals
        // and give one figure, not a range with equal ends.
        return lowText == highText ? lowText : lowText + QStringLiteral(" – ") + highText;
    }
    // A class without values is named by its bounds: with bounds 10 and 20, index 0 gives "do 10",
    // 1 gives "nad 10 do 20" and 2 gives "nad 20". The two tests keep i - 1 and i inside `bounds`
    // for the last return.
    const auto i = static_cast<std::size_t>(index);
    if (index <= 0 || bounds.empty())
        return QStringLiteral("do ") + text(bounds.empty() ? 0 : bounds.front());
    if (i >= bounds.size())
        return QStringLiteral("nad ") + text(bounds.back());
    return QStringLiteral("nad %1 do %2").arg(text(bounds[i - 1]), text(bounds[i]));
}

std::vector<KartogramRow> KartogramLegendRows(const std::vector<double>& classed, const std::vector<double>& bounds,
                                              const std::vector<TColor>& colours, const std::vector<ShownRegion>& shown,
                                              RankKind kind, LegendColumns columns, char decimalSeparator)
{
    const int classes = classed.empty() ? 0 : static_cast<int>(bounds.size()) + 1;
    struct Sums {
        int regions = 0;
        double area = 0;
        double population = 0;
    };
    // The classes, then the regions without a value.
    std::vector<Sums> sums(static_cast<std::size_t>(classes) + 1);
    for (const ShownRegion& r : shown) {
        const int c = r.value ? ClassOf(bounds, *r.value) : classes;
        // With nothing classed, slot 0 is the one for regions without a value, so a region that
        // has a value is skipped rather than risk being counted there.
        if (c < 0 || c > classes || (r.value && classes == 0))
            continue;
        Sums& s = sums[static_cast<std::size_t>(c)];
        ++s.regions;
        s.area += r.area;
        s.population += r.population;
    }
    std::vector<KartogramRow> rows;
    const auto row = [&](std::size_t c) {
        KartogramRow out;
        out.regions = sums[c].regions;
        if (columns.area)
            out.area = LegendFigure(sums[c].area, false, decimalSeparator);
        if (columns.population)
            out.population = LegendFigure(sums[c].population, true, decimalSeparator);
        return out;
    };
    for (int c = 0; c < classes; ++c) {
        KartogramRow out = row(static_cast<std::size_t>(c));
        out.colour = static_cast<std::size_t>(c) < colours.size() ? colours[static_cast<std::size_t>(c)] : 0;
        out.range = ClassRange(classed, bounds, c, kind, decimalSeparator);
        rows.push_back(std::move(out));
    }
    if (sums.back().regions > 0) {
        KartogramRow out = row(sums.size() - 1);
        out.colour = NoValueHatch.background;
        out.noValue = true;
        out.range = QString::fromUtf8(NoValueCaption.data(), static_cast<qsizetype>(NoValueCaption.size()));
        rows.push_back(std::move(out));
    }
    return rows;
}

QString MethodCaption(ClassMethod method)
{
    switch (method) {
    case ClassMethod::NaturalBreaks:
        return QStringLiteral("Přirozené zlomy");
    case ClassMethod::Quantiles:
        return QStringLiteral("Kvantily");
    case ClassMethod::EqualIntervals:
        return QStringLiteral("Stejné intervaly");
    }
    return {};
}

// Czech takes one form for 1, another for 2 to 4 and a third for the rest, 0 included: "1 třída",
// "4 třídy", "0 tříd".
QString ClassCountCaption(int classes)
{
    const QString word = classes == 1                    ? QStringLiteral("třída")
                         : classes >= 2 && classes <= 4 ? QStringLiteral("třídy")
                                                        : QStringLiteral("tříd");
    return QStringLiteral("%1 %2").arg(classes).arg(word);
}
