#include "data/table.h"

#include "data/rules.h"
#include "platform/errors.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>

#include <ctime>
#include <sys/stat.h>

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

TableCache::FileTime Now()
{
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return {static_cast<std::int64_t>(now.tv_sec), static_cast<std::int64_t>(now.tv_nsec)};
}

TableCache::FileTime TimeOf(const struct timespec& t)
{
    return {static_cast<std::int64_t>(t.tv_sec), static_cast<std::int64_t>(t.tv_nsec)};
}

// A file changed this recently may still be rewritten within the same tick of its clock.
constexpr std::int64_t YoungFileSeconds = 2;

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

bool TableCache::exists(const QString& path)
{
    return FileExists(path);
}

bool TableCache::StillYoung(FileTime changed, FileTime now)
{
    // now - changed < 2 s, compared without forming either time in nanoseconds; `now` is the
    // clock's present, far from the ends of the range, so the subtraction cannot overflow.
    const FileTime twoSecondsBefore{now.seconds - YoungFileSeconds, now.nanoseconds};
    return changed > twoSecondsBefore;
}

std::optional<TableCache::Identity> TableCache::identityOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    Identity id;
    id.device = static_cast<std::uint64_t>(st.st_dev);
    id.inode = static_cast<std::uint64_t>(st.st_ino);
    id.size = static_cast<std::int64_t>(st.st_size);
    id.modified = TimeOf(st.st_mtim);
    id.changed = TimeOf(st.st_ctim);
    return id;
}

const RegionTable* TableCache::load(const QString& path, const Identity& id)
{
    const FileTime readAt = Now();
    std::string content = ReadFileBytes(path);
    Entry& entry = m_entries[path];
    if (!entry.table || content != entry.content)
        entry.table = std::make_unique<RegionTable>(content);
    entry.content = std::move(content);
    entry.identity = id;
    entry.readAt = readAt;
    return entry.table.get();
}

const RegionTable* TableCache::find(const QString& path)
{
    const std::optional<Identity> id = identityOf(path);
    if (!id) {
        m_entries.erase(path);
        return nullptr;
    }
    // The identity vouches for a copy read when the file had already been quiet for a while;
    // otherwise only the content tells.
    const auto it = m_entries.find(path);
    const bool trusted = it != m_entries.end() && it->second.identity == *id
                         && !StillYoung(std::max(id->modified, id->changed), it->second.readAt);
    return trusted ? it->second.table.get() : load(path, *id);
}

const RegionTable& TableCache::open(const QString& path)
{
    const RegionTable* table = find(path);
    if (!table)
        throw FileError(QStringLiteral("File not found"), QDir::toNativeSeparators(path));
    return *table;
}
