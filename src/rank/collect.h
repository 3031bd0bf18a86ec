#pragma once
#include "rank/measures.h"

#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TForm1;

// The record reads a ranking makes, on the region table of one source at a time.
class RankingRecords {
public:
    virtual ~RankingRecords() = default;
    // Makes the table of `base` (a folder and a map name, no extension) the one read, and gives
    // its number of records, below 1 when it is missing or empty.
    virtual int useTable(const QString& base) = 0;
    virtual void selectRecord(int record) = 0;
    virtual int integerField(std::string_view column) = 0;
    virtual double realField(std::string_view column) = 0;
    virtual std::string textField(std::string_view column) = 0; // Windows-1250 bytes
};

// Reads through the main window's record cursor: MapBase names the table, CurrentRecord the
// record. MapBase is left at the last table used; the ranking command puts it back.
class FormRecords : public RankingRecords {
public:
    explicit FormRecords(TForm1& form) : m_form(form) {}
    int useTable(const QString& base) override;
    void selectRecord(int record) override;
    int integerField(std::string_view column) override;
    double realField(std::string_view column) override;
    std::string textField(std::string_view column) override;

private:
    TForm1& m_form;
};

// Names and values, entry k of one belonging to entry k of the other. Values of the numeric and
// year kinds are numbers in the general format; those of the phone and domain kinds are texts.
struct RankingLists {
    std::vector<std::string> names;
    std::vector<std::string> values;
    std::size_t size() const { return names.size(); }
};

// The tables a ranking reads: the open map alone, or every world map of the program folder.
QStringList RankingSources(const Measure& measure, const QString& openMapBase, const QString& programFolder);
// The world maps among the "*.csv" names of the program folder: those whose first two characters
// read as a number above 6, as bases (folder and name without ".csv"), sorted ignoring case.
// Whether a table file named `csvName` is one of the world maps: its first two characters are
// decimal digits that give 7 or more.
bool IsWorldTableName(const QString& csvName);
QStringList WorldSources(const QString& programFolder, const QStringList& csvNames);

// The two names too long for a ranking line; every other name as it is.
std::string ShortenedName(std::string_view name);

// The domains listed in place of the record "Normandy": states and codes that no map draws.
const std::vector<std::pair<std::string, std::string>>& NormandyDomains();

// The number a numeric or year measure ranks a record by, from the numbers of its first and
// second columns; nothing when the result is not a finite number (an area of 0, an overflow).
// The quarter "Slezská Ostrava" is divided by a fixed area.
std::optional<double> DerivedNumber(RankValue value, double first, double second, bool fixedOstravaArea);

// The numbers of one record's first and second columns as a measure reads them, each field read
// once and only when it is asked for: the exclusions stop reading as soon as they decide. Read
// with `tellEmpty`, a cell is read as text and its number by the same real rule, so that an empty
// cell (nothing or blanks) can be told from one that holds 0; otherwise no cell counts as empty.
class MeasureNumbers {
public:
    MeasureNumbers(RankingRecords& records, const Measure& measure, bool tellEmpty = false)
        : m_records(records), m_measure(measure), m_tellEmpty(tellEmpty)
    {
    }
    // The phone and domain kinds read their field as text already: its number, by the real rule.
    void knowFirst(double number) { m_first = Cell{number, false}; }
    double first() { return firstCell().number; }
    double second() { return secondCell().number; } // 0 where the measure has no second column
    bool firstEmpty() { return firstCell().empty; }
    bool secondEmpty() { return secondCell().empty; }

private:
    struct Cell {
        double number = 0;
        bool empty = false;
    };
    const Cell& firstCell();
    const Cell& secondCell();
    Cell read(std::string_view column);

    RankingRecords& m_records;
    const Measure& m_measure;
    const bool m_tellEmpty;
    std::optional<Cell> m_first;
    std::optional<Cell> m_second;
};

// Whether the population guard of city maps holds for the records of a source: a city's quarters
// without inhabitants are parks and industry, with no population figure.
bool PopulationGuarded(const QString& source);

// Whether a measure leaves a top-level record out by its numbers, in this order: the population
// guard, then the zero values (a year 0 is no year, a telephone prefix 0 none, a budget of a
// state without a GDP says nothing).
bool LeftOutByNumbers(const Measure& measure, bool populationGuard, MeasureNumbers& numbers);

// Whether the measure divides the record's population by the fixed area of its quarter rather
// than by its "Rozloha" (the name as shortened).
bool HasFixedArea(const Measure& measure, std::string_view name);

// The number a numeric or year measure gives the record of that (shortened) name; nothing when
// it is not a finite number.
std::optional<double> MeasureNumber(const Measure& measure, MeasureNumbers& numbers, std::string_view name);

// Walks every record of every source and collects the entries of the measure, with the
// exclusions in their order: parts, the population guard of city maps, zero values, repeated
// names (phone and domain only), the record "Normandy" of the domain ranking.
RankingLists CollectRanking(RankingRecords& records, const Measure& measure, const QStringList& sources,
                            char decimalSeparator);
