#pragma once
#include <QString>

#include <cstdint>
#include <map>

// Tells, without a system call, whether anything may have changed in a set of folders since a
// moment noted earlier. On Linux the kernel reports every change in a watched folder (inotify)
// with a signal to the thread that owns the watch; the signal only advances a counter. Where
// that is not available (another system, a network file system that does not report remote
// changes), watch() is false and callers check the files themselves on every call.
class FolderChangeWatch {
public:
    FolderChangeWatch();
    ~FolderChangeWatch();
    FolderChangeWatch(const FolderChangeWatch&) = delete;
    FolderChangeWatch& operator=(const FolderChangeWatch&) = delete;

    // Starts watching `folder`, or makes sure that the folder `folder` names now is watched (a
    // folder renamed away and replaced by a new one of the same name is watched afresh): call it
    // again whenever generation() has moved. False when changes to what the path names cannot
    // all be reported: the path is not absolute and plain (a symbolic link, "." or ".." on the
    // way), or the folder cannot be watched reliably. The folders above it report being moved
    // away, the one way in which the path could come to name another folder without a report
    // from the folder itself.
    bool watch(const QString& folder);
    bool isWatched(const QString& folder) const { return m_folders.count(folder) > 0; }
    // Watches the file at `path` itself as well, so that a change made through another name of
    // it (a hard link made later) is reported too; false when that is not possible.
    bool watchFile(const QString& path);

    // A number that moves on whenever a change may have happened in any watched folder. Take it
    // before checking a file; while it stays the same, the file has not changed since.
    unsigned long generation();
    // Spends the reports already queued, so that the next change is reported afresh (the kernel
    // folds a change into an identical report still waiting, without a new signal).
    void drain();

private:
    // The folder a watched path named when it was last looked at.
    struct Watched {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
    };

    int m_fd = -1;
    std::map<QString, Watched> m_folders;
};
