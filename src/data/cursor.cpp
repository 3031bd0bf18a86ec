// The record cursor: every read of the open map's region table goes through these operations,
// addressed by CurrentRecord.
#include "app/form1.h"
#include "data/rules.h"
#include "data/table.h"

namespace {

constexpr std::size_t MaxFieldLength = 255;

QString TablePath(const QString& mapBase)
{
    return mapBase + QStringLiteral(".csv");
}

} // namespace

int TForm1::CSV_Pocet()
{
    const RegionTable* table = m_tables->find(TablePath(MapBase));
    return table ? table->lineCountAfterHeader() : -1;
}

std::string TForm1::CSV_Pole(std::string_view column)
{
    if (CurrentRecord <= 0)
        return {};
    const RegionTable& table = m_tables->open(TablePath(MapBase));
    const int index = table.columnIndex(column);
    if (index < 0)
        return {};
    const int line = table.lineOfRecord(CurrentRecord);
    if (line < 0)
        return {};
    const std::string* field = table.cell(static_cast<std::size_t>(line), index);
    if (!field)
        return {};
    return field->substr(0, MaxFieldLength);
}

int TForm1::CSV_Int(std::string_view column)
{
    return IntegerRule(CSV_Pole(column));
}

double TForm1::CSV_Float(std::string_view column)
{
    return RealRule(CSV_Pole(column));
}

bool TForm1::CSV_Locate(std::string_view column, std::string_view value)
{
    const RegionTable& table = m_tables->open(TablePath(MapBase));
    const int index = table.columnIndex(column);
    if (index < 0)
        return false;
    // The first line in file order above the cursor, not the smallest record number.
    for (const int line : table.linesHolding(index, value)) {
        const int record = table.recordNumber(static_cast<std::size_t>(line));
        if (record > CurrentRecord) {
            CurrentRecord = record;
            return true;
        }
    }
    return false;
}

std::string TForm1::BezNul(std::string_view text)
{
    return ::BezNul(text);
}

std::string TForm1::BezMez(std::string_view text)
{
    return ::BezMez(text);
}
