#pragma once
#include <QString>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TableCache;

// The record cursor over one region table file: what the main window's CSV_ operations do, with
// the parsed tables and the current record handed in, so that the cursor runs without a window.
// The table is looked up afresh on every call; only `current` carries over between calls.
class TableCursor {
public:
    // `tablePath` and `current` outlive the cursor, which is made for one call.
    TableCursor(TableCache& tables, const QString& tablePath, int& current)
        : m_tables(tables), m_path(tablePath), m_current(current) {}

    int count();                                                    // CSV_Pocet
    std::string field(std::string_view column);                     // CSV_Pole
    int integer(std::string_view column);                           // CSV_Int
    double real(std::string_view column);                           // CSV_Float
    bool locate(std::string_view column, std::string_view value);   // CSV_Locate
    // integer(column) of records 1 to count(), at index record - 1, in one call (the table must
    // exist, as for integer with a record current).
    std::shared_ptr<const std::vector<int>> integersByRecord(std::string_view column);

private:
    TableCache& m_tables;
    const QString& m_path;
    int& m_current;
};
