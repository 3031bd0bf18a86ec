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

// Walks every record of every source and collects the entries of the measure, with the
// exclusions in their order: parts, the population guard of city maps, zero values, repeated
// names (phone and domain only), the record "Normandy" of the domain ranking.
RankingLists CollectRanking(RankingRecords& records, const Measure& measure, const QStringList& sources,
                            char decimalSeparator);
