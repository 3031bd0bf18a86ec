#pragma once
#include <QString>

#include <string_view>

// How a ranking orders its entries and writes its lines.
enum class RankKind { Numeric, Year, Phone, Domain };

// How a record's value is derived from its fields.
enum class RankValue {
    FirstColumn, // the number of the first column
    Density,     // inhabitants per square kilometre
    BudgetUsd,   // inhabitants times GDP per inhabitant, in US dollars
    BudgetCzk,   // the same in Czech crowns
    Phone,       // "+" and the telephone prefix as stored
    Domain,      // the internet domain as stored
};

// Which field, read as a number, leaves a record out when it is 0. A year 0 is no year, a
// telephone prefix 0 none, and a budget of a state without a GDP says nothing.
enum class ZeroTest { None, FirstColumn, SecondColumn };

// One entry of the measure table: what the menu item of a tag ranks.
struct Measure {
    int tag = 0;
    std::string_view caption;      // UTF-8
    std::string_view firstColumn;  // column names as the record cursor takes them
    std::string_view secondColumn; // empty: none
    RankValue value = RankValue::FirstColumn;
    RankKind kind = RankKind::Numeric;
    ZeroTest zeroLeftOut = ZeroTest::None;
    bool everyRecord = false;      // parts too, not only the top-level regions
};

// The measure of a menu tag (11 to 17 for the open map, 21 to 29 for the world maps), or
// nullptr for a tag that ranks nothing.
const Measure* MeasureForTag(int tag);

// Whether the tag ranks every world map rather than the open map.
constexpr bool IsWorldTag(int tag) { return tag >= 21; }

// The window caption of a measure. The founding years of a city's quarters are first mentions:
// the caption of the year measure depends on the open map, whose name alone is looked at.
QString MeasureCaption(const Measure& measure, const QString& openMapBase);

// The kind of a ranking as its window caption tells it.
RankKind KindOfCaption(const QString& caption);
