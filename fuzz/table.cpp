// Region tables: the record cursor (count, field, integer, real, locate) over a table file made
// of the input, compared with a literal reading of the same bytes that follows the table rules
// line by line, without the parsed copy, the column cache or the value index. One table cache
// serves every input, as one serves the program's whole run: each input rewrites the same file,
// and every answer must still be what a fresh read gives. Column names and search values come
// from the table itself, so the seeds are plain table files.
#include "data/cursor.h"
#include "data/rules.h"
#include "data/table.h"
#include "fuzzsupport.h"
#include "platform/errors.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::size_t MaxField = 255;

char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

std::string FlipCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return out;
}

std::string WithoutZeros(std::string_view s)
{
    while (s.size() > 1 && s.front() == '0')
        s.remove_prefix(1);
    return std::string(s);
}

// The table read as the rules describe it, straight from the bytes.
class LiteralTable {
public:
    explicit LiteralTable(std::string_view content)
    {
        // A line ends at a line feed; a carriage return before it, or before the end of the
        // file, is not part of the line. An empty last line counts; a final line feed starts none.
        std::size_t start = 0;
        while (start < content.size()) {
            std::size_t end = content.find('\n', start);
            const std::size_t next = end == std::string_view::npos ? content.size() : end + 1;
            if (end == std::string_view::npos)
                end = content.size();
            std::string_view line = content.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            m_lines.emplace_back(line);
            m_records.push_back(record(line));
            start = next;
        }
    }

    int count() const { return static_cast<int>(m_lines.size()) - 1; }
    const std::vector<std::string>& lines() const { return m_lines; }

    // The first header cell at which the rest of the header begins with `name`.
    int column(std::string_view name) const
    {
        if (m_lines.empty())
            return -1;
        std::string_view rest = m_lines.front();
        for (int n = 0;; ++n) {
            const std::string_view head = rest.substr(0, std::min(rest.size(), name.size()));
            bool equal = head.size() == name.size();
            for (std::size_t i = 0; equal && i < head.size(); ++i)
                equal = Upper(head[i]) == Upper(name[i]);
            if (equal)
                return n;
            const std::size_t semi = rest.find(';');
            if (semi == std::string_view::npos)
                return -1;
            rest.remove_prefix(semi + 1);
        }
    }

    static int record(std::string_view line)
    {
        const std::size_t semi = line.find(';');
        return semi == std::string_view::npos ? 0 : IntegerRule(line.substr(0, semi));
    }

    static std::optional<std::string> extract(std::string_view line, int n)
    {
        for (int i = 0; i < n; ++i) {
            const std::size_t semi = line.find(';');
            if (semi == std::string_view::npos)
                return std::nullopt;
            line.remove_prefix(semi + 1);
        }
        return std::string(line.substr(0, line.find(';')));
    }

    std::string field(int current, std::string_view name) const
    {
        if (current <= 0)
            return {};
        const int n = column(name);
        if (n < 0)
            return {};
        for (std::size_t i = 1; i < m_lines.size(); ++i) {
            if (m_records[i] != current)
                continue;
            const std::optional<std::string> f = extract(m_lines[i], n);
            return f ? f->substr(0, MaxField) : std::string();
        }
        return {};
    }

    bool locate(int& current, std::string_view name, std::string_view value) const
    {
        const int n = column(name);
        if (n < 0)
            return false;
        for (std::size_t i = 1; i < m_lines.size(); ++i) {
            const int r = m_records[i];
            if (r <= current)
                continue;
            const std::optional<std::string> f = extract(m_lines[i], n);
            if (f && WithoutZeros(*f) == WithoutZeros(value)) {
                current = r;
                return true;
            }
        }
        return false;
    }

private:
    std::vector<std::string> m_lines;
    std::vector<int> m_records; // of each line, the header's included
};

bool SameReal(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

// Column names to try: each header cell, and for the first few a prefix, the other case and a
// name running on past the cell's ";"; and a name no cell begins with.
std::vector<std::string> ColumnNames(const LiteralTable& literal)
{
    std::vector<std::string> names{"Zzz\x9a"};
    if (literal.lines().empty())
        return names;
    std::string_view header = literal.lines().front();
    for (int cells = 0; cells < 10; ++cells) {
        const std::size_t semi = header.find(';');
        const std::string_view cell = header.substr(0, semi);
        names.emplace_back(cell);
        if (cells < 3) {
            names.emplace_back(cell.substr(0, 2));
            names.push_back(FlipCase(cell));
            if (semi != std::string_view::npos)
                names.emplace_back(header.substr(0, std::min(header.size(), semi + 3)));
        }
        if (semi == std::string_view::npos)
            break;
        header.remove_prefix(semi + 1);
    }
    return names;
}

void CheckMissing(TableCache& cache, const QString& path)
{
    int current = 1;
    TableCursor cursor(cache, path, current);
    FUZZ_CHECK(cursor.count() == -1);
    bool thrown = false;
    try {
        cursor.field("Nazev");
    } catch (const FileError&) {
        thrown = true;
    }
    FUZZ_CHECK(thrown);
    thrown = false;
    try {
        cursor.locate("Nazev", "x");
    } catch (const FileError&) {
        thrown = true;
    }
    FUZZ_CHECK(thrown);
    current = 0;
    FUZZ_CHECK(cursor.field("Nazev").empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TableCache cache;
    const std::string_view content = fuzz::Text(data, size);
    const QString path = fuzz::WriteFile(QStringLiteral("map.csv"), content);
    const LiteralTable literal(content);

    int current = 0;
    TableCursor cursor(cache, path, current);
    FUZZ_CHECK(cursor.count() == literal.count());

    std::set<int> records{INT_MIN, -1, 0, 1, 2, INT_MAX};
    for (std::size_t i = 1; i < literal.lines().size() && i <= 12; ++i) {
        records.insert(static_cast<int>(i));
        records.insert(LiteralTable::record(literal.lines()[i]));
    }
    const std::vector<std::string> names = ColumnNames(literal);
    for (const std::string& name : names) {
        for (const int record : records) {
            current = record;
            const std::string expected = literal.field(record, name);
            FUZZ_CHECK(cursor.field(name) == expected);
            FUZZ_CHECK(cursor.integer(name) == IntegerRule(expected));
            FUZZ_CHECK(SameReal(cursor.real(name), RealRule(expected)));
            FUZZ_CHECK(current == record);
        }
    }

    // Walks over the values of a column, from the top and from the middle, as the parts walk
    // and the search by name do.
    for (std::size_t c = 0; c < names.size() && c < 8; ++c) {
        const std::string& name = names[c];
        const int n = literal.column(name);
        std::vector<std::string> values{"0", "", "zz"};
        for (std::size_t i = 1; i < literal.lines().size() && values.size() < 5; ++i)
            if (const auto f = LiteralTable::extract(literal.lines()[i], std::max(n, 0)))
                values.push_back(values.size() % 2 ? "0" + *f : *f);
        for (const std::string& value : values) {
            for (const int start : {0, 2}) {
                current = start;
                int expected = start;
                for (int step = 0; step < 20; ++step) {
                    const bool found = literal.locate(expected, name, value);
                    FUZZ_CHECK(cursor.locate(name, value) == found);
                    FUZZ_CHECK(current == expected);
                    if (!found)
                        break;
                }
            }
        }
    }

    // The file goes: the next calls must notice.
    QFile::remove(path);
    CheckMissing(cache, path);
    return 0;
}
