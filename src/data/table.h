#pragma once
#include <QString>

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A region table parsed once: the header and every data line split into cells, with the record
// number of each line. All text stays Windows-1250 bytes as stored.
class RegionTable {
public:
    explicit RegionTable(const std::string& content);

    // Number of lines after the header; -1 for an empty file.
    int lineCountAfterHeader() const { return m_lineCount; }

    // The header cell at which the rest of the header begins with `column` (ASCII letters
    // compared without regard to case), counting from 0 at the record-number cell; -1 if none.
    int columnIndex(std::string_view column) const;

    // Index of the first data line carrying record number `record`, or -1.
    int lineOfRecord(int record) const;

    std::size_t lineCount() const { return m_records.size(); }
    int recordNumber(std::size_t line) const { return m_records[line]; }
    // The cell `column` of data line `line` (0: the record-number cell, as stored), or nullptr
    // when the line has too few cells.
    const std::string* cell(std::size_t line, int column) const;

    // The data lines, in file order, whose cell `column` equals `value` once leading zeros are
    // dropped from both (see BezNul). Built per column on first use: the parts walk searches
    // the same column again and again.
    const std::vector<int>& linesHolding(int column, std::string_view value) const;

private:
    std::string m_header;
    int m_lineCount = -1;
    std::vector<int> m_records;
    std::vector<std::vector<std::string>> m_cells; // every cell, the record number's first
    std::unordered_map<int, int> m_firstLineOfRecord;
    mutable std::unordered_map<std::string, int> m_columnCache;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using ValueIndex = std::unordered_map<std::string, std::vector<int>, TextHash, std::equal_to<>>;
    mutable std::unordered_map<int, ValueIndex> m_valueIndex;
};

// Pure column lookup on a header line; see RegionTable::columnIndex.
int FindColumn(std::string_view header, std::string_view column);

// Holds parsed tables per file and serves, on every call, what a fresh read of the file at that
// moment gives. The file's identity (device, inode, size, and the modification and change times
// to the nanosecond) is checked on every call: any write, however it is made (through another
// name of the file, a shared memory mapping, or with the old modification time put back), moves
// the change time on. File times tick coarsely, so a copy read while the file was still young
// (changed within the last two seconds) is compared against the file's content again, since a
// rewrite within one tick keeps the whole identity. One system call per read costs a click on a
// world map about a millisecond (bench/cursor.cpp), well below what a person notices.
class TableCache {
public:
    // The table of `path`, or nullptr when the file does not exist. Throws FileError when it
    // exists but cannot be read.
    const RegionTable* find(const QString& path);
    // Like find, but a missing file throws FileError ("File not found").
    const RegionTable& open(const QString& path);
    // Whether a file exists at `path` (no read).
    static bool exists(const QString& path);

    // A moment of the file clock, kept as seconds and nanoseconds: a time in nanoseconds alone
    // would overflow for a file dated after 2262.
    struct FileTime {
        std::int64_t seconds = 0;
        std::int64_t nanoseconds = 0;
        auto operator<=>(const FileTime&) const = default;
    };
    // Whether a file last changed at `changed` may still change within the same tick of its clock
    // as seen at `now`: it changed less than two seconds before, or is dated later.
    static bool StillYoung(FileTime changed, FileTime now);

private:
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = -1;
        FileTime modified;
        FileTime changed;
        bool operator==(const Identity&) const = default;
    };
    struct Entry {
        Identity identity;
        FileTime readAt;
        std::string content;
        std::unique_ptr<RegionTable> table;
    };
    static std::optional<Identity> identityOf(const QString& path);
    const RegionTable* load(const QString& path, const Identity& id);

    std::map<QString, Entry> m_entries;
};
