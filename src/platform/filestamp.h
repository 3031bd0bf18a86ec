#pragma once
#include <QString>

#include <cstdint>
#include <optional>

// What tells a file from its changed self without reading it: device, inode, size, and the
// modification and change times (seconds and nanoseconds). Equal stamps taken at two moments
// say the file was not replaced, resized or written in between, to the file clock's tick.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = -1;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of the regular file (or link to one) at `path`; none for anything else or nothing.
std::optional<FileStamp> StampOf(const QString& path);
