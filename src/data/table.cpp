#include "data/table.h"

#include "data/rules.h"
#include "platform/commandscope.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QDir>
#include <QFile>


namespace {

char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiUpper(a[i]) != asciiUpper(b[i]))
            return false;
    return true;
}

} // namespace

int FindColumn(std::string_view header, std::string_view column)
{
    int n = 0;
    std::string_view rest = header;
    for (;;) {
        const std::string_view head = rest.substr(0, std::min(rest.size(), column.size()));
        if (equalsIgnoringAsciiCase(head, column))
            return n;
        const std::size_t semi = rest.find(';');
        if (semi == std::string_view::npos)
            return -1;
        rest.remove_prefix(semi + 1);
        ++n;
    }
}

RegionTable::RegionTable(const std::string& content)
{
    std::vector<std::string> lines = SplitLines(content);
    m_lineCount = static_cast<int>(lines.size()) - 1;
    if (lines.empty())
        return;
    m_header = std::move(lines.front());
    m_records.reserve(lines.size() - 1);
    m_cells.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t semi = line.find(';');
        // A line without any ";" has the record number 0, and the whole line is its one cell.
        const int record = semi == std::string::npos ? 0 : IntegerRule(std::string_view(line).substr(0, semi));
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (;;) {
            const std::size_t next = line.find(';', start);
            if (next == std::string::npos) {
                cells.emplace_back(line, start);
                break;
            }
            cells.emplace_back(line, start, next - start);
            start = next + 1;
        }
        const int index = static_cast<int>(m_records.size());
        m_records.push_back(record);
        m_cells.push_back(std::move(cells));
        m_firstLineOfRecord.try_emplace(record, index);
    }
}

int RegionTable::columnIndex(std::string_view column) const
{
    if (m_lineCount < 0)
        return -1;
    const std::string key(column);
    if (auto it = m_columnCache.find(key); it != m_columnCache.end())
        return it->second;
    const int index = FindColumn(m_header, column);
    m_columnCache.emplace(key, index);
    return index;
}

int RegionTable::lineOfRecord(int record) const
{
    const auto it = m_firstLineOfRecord.find(record);
    return it == m_firstLineOfRecord.end() ? -1 : it->second;
}

const std::string* RegionTable::cell(std::size_t line, int column) const
{
    // Column 0 is the record-number cell, read as stored when a lookup lands on it.
    if (column < 0)
        return nullptr;
    const auto& cells = m_cells[line];
    const std::size_t i = static_cast<std::size_t>(column);
    return i < cells.size() ? &cells[i] : nullptr;
}

namespace {
std::string_view WithoutLeadingZeros(std::string_view text)
{
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    return text;
}
} // namespace

const std::vector<int>& RegionTable::linesHolding(int column, std::string_view value) const
{
    static const std::vector<int> none;
    auto [it, created] = m_valueIndex.try_emplace(column);
    ValueIndex& index = it->second;
    if (created) {
        for (std::size_t line = 0; line < m_cells.size(); ++line)
            if (const std::string* field = cell(line, column))
                index[std::string(WithoutLeadingZeros(*field))].push_back(static_cast<int>(line));
    }
    const auto found = index.find(WithoutLeadingZeros(value));
    return found == index.end() ? none : found->second;
}

std::shared_ptr<const std::vector<int>> RegionTable::integersByRecord(int column) const
{
    std::shared_ptr<const std::vector<int>>& cached = m_integersByRecord[column];
    if (!cached) {
        auto values = std::make_shared<std::vector<int>>(static_cast<std::size_t>(std::max(m_lineCount, 0)), 0);
        for (int record = 1; record <= m_lineCount; ++record) {
            const int line = lineOfRecord(record);
            const std::string* field = line < 0 ? nullptr : cell(static_cast<std::size_t>(line), column);
            if (field)
                (*values)[static_cast<std::size_t>(record - 1)] =
                    IntegerRule(std::string_view(*field).substr(0, MaxFieldLength));
        }
        cached = std::move(values);
    }
    return cached;
}

bool TableCache::exists(const QString& path)
{
    return FileExists(path);
}

bool TableCache::QuietLongEnough(MonotonicTime firstSeen, MonotonicTime comparedAt)
{
    return comparedAt - firstSeen >= QuietPeriod;
}

std::optional<TableCache::Identity> TableCache::identityOf(const QString& path)
{
    return StampOf(path);
}

void TableCache::read(const QString& path, Entry& entry, const Identity& id, MonotonicTime now)
{
    std::string content = ReadFileBytes(path);
    ++m_costs.contentReads;
    const bool sameIdentity = entry.table && entry.identity == id;
    const bool unchanged = entry.table && content == entry.content;
    if (!unchanged) {
        entry.table = std::make_unique<RegionTable>(content);
        entry.content = std::move(content);
    }
    if (!sameIdentity) {
        entry.identity = id;
        entry.firstSeen = now;
        entry.trusted = false;
    } else if (unchanged && QuietLongEnough(entry.firstSeen, now)) {
        // Any rewrite within the tick of the file clock that gave this identity would have
        // shown by now; a later one gives another identity.
        entry.trusted = true;
    }
}

const RegionTable* TableCache::check(const QString& path)
{
    ++m_costs.identityChecks;
    const std::optional<Identity> id = identityOf(path);
    if (!id) {
        forget(path);
        return nullptr;
    }
    const MonotonicTime now = MonotonicNow();
    auto it = m_entries.find(path);
    if (it == m_entries.end()) {
        // Read before the entry exists, so that a failed read leaves none behind.
        Entry entry;
        read(path, entry, *id, now);
        it = m_entries.emplace(path, std::move(entry)).first;
    } else if (!it->second.trusted || !(it->second.identity == *id)) {
        read(path, it->second, *id, now);
    }
    it->second.checkedIn = CommandScope::Current();
    return it->second.table.get();
}

void TableCache::forget(const QString& path)
{
    if (m_last && m_last->first == path)
        m_last = nullptr;
    m_entries.erase(path);
}

const RegionTable* TableCache::find(const QString& path)
{
    // Within one command a table checked once is taken as it was then.
    if (const std::uint64_t command = CommandScope::Current(); command != 0) {
        // A search reads thousands of fields of one table in a row.
        if (m_last && m_last->second.checkedIn == command && SameText(m_last->first, path))
            return m_last->second.table.get();
        const auto it = m_entries.find(path);
        if (it != m_entries.end() && it->second.checkedIn == command) {
            m_last = &*it;
            return it->second.table.get();
        }
    }
    return check(path);
}

const RegionTable& TableCache::open(const QString& path)
{
    const RegionTable* table = find(path);
    if (!table)
        throw FileError(QStringLiteral("File not found"), QDir::toNativeSeparators(path));
    return *table;
}
