#include "paint/records.h"

#include "app/form1.h"

int FormRecordCursor::count() { return m_form.CSV_Pocet(); }
int& FormRecordCursor::current() { return m_form.CurrentRecord; }
std::string FormRecordCursor::field(std::string_view column) { return m_form.CSV_Pole(column); }
int FormRecordCursor::integer(std::string_view column) { return m_form.CSV_Int(column); }
double FormRecordCursor::real(std::string_view column) { return m_form.CSV_Float(column); }
bool FormRecordCursor::locate(std::string_view column, std::string_view value)
{
    return m_form.CSV_Locate(column, value);
}

std::optional<RecordCursor::SeedColumns> FormRecordCursor::seedColumns()
{
    return SeedColumns{m_form.CSV_IntByRecord("X"), m_form.CSV_IntByRecord("Y")};
}

SeedPoint ReadSeedPoint(RecordCursor& cursor)
{
    SeedPoint p;
    p.x = cursor.integer("X");
    p.y = cursor.integer("Y");
    return p;
}
