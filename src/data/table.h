#pragma once
#include "platform/changewatch.h"

#include <QString>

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
// moment gives: the file's identity (size, modification time in nanoseconds, inode) is checked
// on every call, and a copy read while the file was still young (modified within the last two
// seconds) is compared against the file's content again, since a rewrite within one tick of the
// file clock keeps size, inode and time. Where the folder is watched for changes and those
// reports cover every change of the file (a plain file that is its own one name, in a folder
// still the one watched, the file watched itself too), a copy checked since the last change is
// served without asking the file system again: a click reads hundreds of fields, and a system
// call per field would cost more than the reading.
class TableCache {
public:
    enum class Watch { Folders, None };
    // Watch::None checks every file on every call, as where no change reports are to be had.
    explicit TableCache(Watch watch = Watch::Folders) : m_useWatch(watch == Watch::Folders) {}

    // The table of `path`, or nullptr when the file does not exist. Throws FileError when it
    // exists but cannot be read.
    const RegionTable* find(const QString& path);
    // Like find, but a missing file throws FileError ("File not found").
    const RegionTable& open(const QString& path);
    // Whether a file exists at `path` (no read).
    static bool exists(const QString& path);

private:
    struct Identity {
        std::int64_t size = -1;
        std::int64_t mtimeNs = 0;
        std::uint64_t inode = 0;
        std::uint64_t device = 0;
        bool plain = false; // a regular file by this name, no link to one, with no other name
        bool operator==(const Identity&) const = default;
    };
    struct Entry {
        Identity identity;
        std::int64_t readAtNs = 0;
        std::string content;
        std::unique_ptr<RegionTable> table;
        bool watched = false;            // its folder reports every change
        unsigned long checkedAt = 0;     // the change counter when it was last checked
    };
    static std::optional<Identity> identityOf(const QString& path);
    const RegionTable* load(const QString& path, const Identity& id);

    std::map<QString, Entry> m_entries;
    FolderChangeWatch m_watch;
    bool m_useWatch = true;
};
