#pragma once
#include <QString>

#include <set>

// Tells, without a system call, whether anything may have changed in a set of folders since a
// moment noted earlier. On Linux the kernel reports every change in a watched folder (inotify)
// with a signal to the thread that owns the watch; the signal only advances a counter. Where
// that is not available (another system, a network file system that does not report remote
// changes), active() is false and callers check the files themselves on every call.
class FolderChangeWatch {
public:
    FolderChangeWatch();
    ~FolderChangeWatch();
    FolderChangeWatch(const FolderChangeWatch&) = delete;
    FolderChangeWatch& operator=(const FolderChangeWatch&) = delete;

    // Starts watching `folder`; false when it cannot be watched reliably.
    bool watch(const QString& folder);
    bool isWatched(const QString& folder) const { return m_folders.count(folder) > 0; }

    // A number that moves on whenever a change may have happened in any watched folder. Take it
    // before checking a file; while it stays the same, the file has not changed since.
    unsigned long generation();
    // Spends the reports already queued, so that the next change is reported afresh (the kernel
    // folds a change into an identical report still waiting, without a new signal).
    void drain();

private:

    int m_fd = -1;
    std::set<QString> m_folders;
};
