#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TForm1;

// A record's seed point, the pixel ("X", "Y") of the current record.
struct SeedPoint {
    int x = 0;
    int y = 0;
};

// The record cursor as the painting and totalling logic sees it: the operations of the main
// window's cursor over the open region table, so that this logic runs without a window (and a
// benchmark can put a plain file reader behind it).
class RecordCursor {
public:
    virtual ~RecordCursor() = default;
    virtual int count() = 0;                                   // CSV_Pocet
    virtual int& current() = 0;                                // CurrentRecord
    virtual std::string field(std::string_view column) = 0;    // CSV_Pole
    virtual int integer(std::string_view column) = 0;          // CSV_Int
    virtual double real(std::string_view column) = 0;          // CSV_Float
    virtual bool locate(std::string_view column, std::string_view value) = 0; // CSV_Locate
    // "X" and "Y" of records 1 to count(), at index record - 1, as ReadSeedPoint reads them with
    // the cursor on each record, in one go; nothing from a cursor that does not hold the table
    // parsed. A press looks at the seed point of every record.
    struct SeedColumns {
        std::shared_ptr<const std::vector<int>> x;
        std::shared_ptr<const std::vector<int>> y;
    };
    virtual std::optional<SeedColumns> seedColumns() { return std::nullopt; }
};

// The main window's own cursor.
class FormRecordCursor final : public RecordCursor {
public:
    explicit FormRecordCursor(TForm1& form) : m_form(form) {}
    int count() override;
    int& current() override;
    std::string field(std::string_view column) override;
    int integer(std::string_view column) override;
    double real(std::string_view column) override;
    bool locate(std::string_view column, std::string_view value) override;
    std::optional<SeedColumns> seedColumns() override;

private:
    TForm1& m_form;
};

// Puts the cursor back on the record it stood on, however the work that moves it ends: for
// work that reads the table on the side (naming the areas, the picture's legend).
class KeptCursor {
public:
    explicit KeptCursor(RecordCursor& records) : m_current(records.current()), m_saved(m_current) {}
    ~KeptCursor() { m_current = m_saved; }
    KeptCursor(const KeptCursor&) = delete;
    KeptCursor& operator=(const KeptCursor&) = delete;

private:
    int& m_current;
    int m_saved;
};

SeedPoint ReadSeedPoint(RecordCursor& cursor);
