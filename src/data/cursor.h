#pragma once
#include <QString>

#include <string>
#include <string_view>

class TableCache;

// The region table of the map `mapBase` (a path without extension).
QString TablePath(const QString& mapBase);

// The record cursor over one region table file: what the main window's CSV_ operations do, with
// the parsed tables and the current record handed in, so that the cursor runs without a window.
// The table is looked up afresh on every call; only `current` carries over between calls.
class TableCursor {
public:
    TableCursor(TableCache& tables, QString tablePath, int& current)
        : m_tables(tables), m_path(std::move(tablePath)), m_current(current) {}

    int count();                                                    // CSV_Pocet
    std::string field(std::string_view column);                     // CSV_Pole
    int integer(std::string_view column);                           // CSV_Int
    double real(std::string_view column);                           // CSV_Float
    bool locate(std::string_view column, std::string_view value);   // CSV_Locate

private:
    TableCache& m_tables;
    QString m_path;
    int& m_current;
};
