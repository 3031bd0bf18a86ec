#include "paint/records.h"

#include "app/form1.h"

int FormRecords::count() { return m_form.CSV_Pocet(); }
int& FormRecords::current() { return m_form.CurrentRecord; }
std::string FormRecords::field(std::string_view column) { return m_form.CSV_Pole(column); }
int FormRecords::integer(std::string_view column) { return m_form.CSV_Int(column); }
double FormRecords::real(std::string_view column) { return m_form.CSV_Float(column); }
bool FormRecords::locate(std::string_view column, std::string_view value)
{
    return m_form.CSV_Locate(column, value);
}

SeedPoint ReadSeedPoint(RecordCursor& cursor)
{
    SeedPoint p;
    p.x = cursor.integer("X");
    p.y = cursor.integer("Y");
    return p;
}
