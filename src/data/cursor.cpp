// The record cursor: every read of the open map's region table goes through these operations,
// addressed by CurrentRecord.
#include "data/cursor.h"

#include "app/form1.h"
#include "data/rules.h"
#include "data/table.h"
#include "platform/text.h"

int TableCursor::count()
{
    const RegionTable* table = m_tables.find(m_path);
    return table ? table->lineCountAfterHeader() : -1;
}

std::string TableCursor::field(std::string_view column)
{
    if (m_current <= 0)
        return {};
    const RegionTable& table = m_tables.open(m_path);
    const int index = table.columnIndex(column);
    if (index < 0)
        return {};
    const int line = table.lineOfRecord(m_current);
    if (line < 0)
        return {};
    const std::string* field = table.cell(static_cast<std::size_t>(line), index);
    if (!field)
        return {};
    return field->substr(0, MaxFieldLength);
}

int TableCursor::integer(std::string_view column)
{
    return IntegerRule(field(column));
}

double TableCursor::real(std::string_view column)
{
    return RealRule(field(column));
}

std::shared_ptr<const std::vector<int>> TableCursor::integersByRecord(std::string_view column)
{
    const RegionTable& table = m_tables.open(m_path);
    const int index = table.columnIndex(column);
    if (index < 0)
        return std::make_shared<const std::vector<int>>(std::max(table.lineCountAfterHeader(), 0), 0);
    return table.integersByRecord(index);
}

bool TableCursor::locate(std::string_view column, std::string_view value)
{
    const RegionTable& table = m_tables.open(m_path);
    const int index = table.columnIndex(column);
    if (index < 0)
        return false;
    // The first line in file order above the cursor, not the smallest record number.
    for (const int line : table.linesHolding(index, value)) {
        const int record = table.recordNumber(static_cast<std::size_t>(line));
        if (record > m_current) {
            m_current = record;
            return true;
        }
    }
    return false;
}

const QString& TForm1::TablePath()
{
    if (m_tablePath.isEmpty() || !SameText(MapBase, m_tableBase)) {
        m_tableBase = MapBase;
        m_tablePath = MapBase + QStringLiteral(".csv");
    }
    return m_tablePath;
}

int TForm1::CSV_Pocet()
{
    return TableCursor(*m_tables, TablePath(), CurrentRecord).count();
}

std::string TForm1::CSV_Pole(std::string_view column)
{
    return TableCursor(*m_tables, TablePath(), CurrentRecord).field(column);
}

int TForm1::CSV_Int(std::string_view column)
{
    return TableCursor(*m_tables, TablePath(), CurrentRecord).integer(column);
}

double TForm1::CSV_Float(std::string_view column)
{
    return TableCursor(*m_tables, TablePath(), CurrentRecord).real(column);
}

std::shared_ptr<const std::vector<int>> TForm1::CSV_IntByRecord(std::string_view column)
{
    return TableCursor(*m_tables, TablePath(), CurrentRecord).integersByRecord(column);
}

bool TForm1::CSV_Locate(std::string_view column, std::string_view value)
{
    return TableCursor(*m_tables, TablePath(), CurrentRecord).locate(column, value);
}

std::string TForm1::BezNul(std::string_view text)
{
    return ::BezNul(text);
}

std::string TForm1::BezMez(std::string_view text)
{
    return ::BezMez(text);
}
