#pragma once
#include "platform/filestamp.h"
#include "platform/monotonic.h"

#include <QString>

#include <chrono>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A field is read as at most this many characters.
constexpr std::size_t MaxFieldLength = 255;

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

    // The integer rule's value of cell `column` (cut to 255 characters, as a field is read) of
    // records 1 to lineCountAfterHeader(), at index record - 1, each from the first line of its
    // number; 0 where a record has no line or its line no such cell. Built per column on first
    // use: a press reads the seed point of every record. Shared, so that it outlives a copy of
    // the table that a later read replaces.
    std::shared_ptr<const std::vector<int>> integersByRecord(int column) const;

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
    mutable std::unordered_map<int, std::shared_ptr<const std::vector<int>>> m_integersByRecord;
};

// Pure column lookup on a header line; see RegionTable::columnIndex.
int FindColumn(std::string_view header, std::string_view column);

// Holds parsed tables per file and serves, on every call, what a fresh read of the file gives
// at the start of the command the call belongs to (see CommandScope). The file's identity (device,
// inode, size, and the modification and change times to the nanosecond) is checked once per file
// per command, and on every call outside a command: any write, however it is made (through
// another name of the file, a shared memory mapping, or with the old modification time put back),
// moves the change time on. File times tick coarsely, so a rewrite within one tick keeps the whole
// identity; the copy is therefore compared against the file's content again at every check until
// that content was found unchanged two seconds or more, by the program's own clock, after the
// identity was first seen. From then on the identity alone vouches for it. The file times are
// never set against the clock: a table dated ahead (a clock set back, an archive's dates, a
// network server's clock) is trusted like any other.
class TableCache {
public:
    // The table of `path`, or nullptr when the file does not exist. Throws FileError when it
    // exists but cannot be read.
    const RegionTable* find(const QString& path);
    // Like find, but a missing file throws FileError ("File not found").
    const RegionTable& open(const QString& path);
    // Whether a file exists at `path` (no read).
    static bool exists(const QString& path);

    // How long a copy must have been seen unchanged before its identity alone vouches for it:
    // longer than any file clock's tick.
    static constexpr std::chrono::seconds QuietPeriod{2};
    // Whether content found unchanged at `comparedAt` makes a copy whose identity was first
    // seen at `firstSeen` trusted.
    static bool QuietLongEnough(MonotonicTime firstSeen, MonotonicTime comparedAt);

    // What the cache has asked of the file system so far, for the tests and benchmarks that
    // hold it to its costs.
    struct Costs {
        std::uint64_t identityChecks = 0; // one system call each
        std::uint64_t contentReads = 0;   // the whole file read (and compared or parsed)
    };
    const Costs& costs() const { return m_costs; }

private:
    // Device, inode, size, modification and change times to the nanosecond.
    using Identity = FileStamp;
    struct Entry {
        Identity identity;
        MonotonicTime firstSeen;     // when this identity was first seen
        bool trusted = false;        // the identity alone vouches for the copy
        std::uint64_t checkedIn = 0; // the command stretch that last checked it (0: none)
        std::string content;
        std::unique_ptr<RegionTable> table;
    };
    static std::optional<Identity> identityOf(const QString& path);
    // Checks the file against its copy, reading it where the identity does not vouch for it.
    const RegionTable* check(const QString& path);
    // Reads the file into `entry`, found with identity `id` at `now`.
    void read(const QString& path, Entry& entry, const Identity& id, MonotonicTime now);

    void forget(const QString& path);

    std::map<QString, Entry> m_entries;
    std::pair<const QString, Entry>* m_last = nullptr; // the entry found last within a command
    Costs m_costs;
};
