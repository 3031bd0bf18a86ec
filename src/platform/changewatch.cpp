#include "platform/changewatch.h"

#include <QDir>
#include <QFile>

#if defined(__linux__)
#include <csignal>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

#if defined(__linux__)
// The signal handler can only reach static storage; it does nothing but count.
volatile std::sig_atomic_t g_changes = 0;

void OnFolderChange(int, siginfo_t*, void*)
{
    g_changes = g_changes + 1;
}

int ChangeSignal()
{
    return SIGRTMIN + 7;
}

bool InstallHandler()
{
    static const bool installed = [] {
        struct sigaction sa {};
        sa.sa_sigaction = OnFolderChange;
        sa.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&sa.sa_mask);
        // When the queue of the change signal is full the kernel sends SIGIO instead: it is a
        // change report as well, and must neither be lost nor end the program.
        return sigaction(ChangeSignal(), &sa, nullptr) == 0 && sigaction(SIGIO, &sa, nullptr) == 0;
    }();
    return installed;
}

// The folder itself: what happens to the entries in it, and to it.
constexpr uint32_t FolderMask = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM
                                | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
// A folder above it: only its being moved away or deleted, which changes what the path names.
constexpr uint32_t AboveMask = IN_DELETE_SELF | IN_MOVE_SELF;
// A watched file itself: its content and attributes (a new name for it changes its link count).
constexpr uint32_t FileMask = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;

// Added to whatever watch the same folder already has; never through a symbolic link.
int AddFolderWatch(int fd, const QByteArray& path, uint32_t mask)
{
    return inotify_add_watch(fd, path.constData(), mask | IN_MASK_ADD | IN_ONLYDIR | IN_DONT_FOLLOW);
}

bool SameFolder(const QByteArray& path, const struct stat& before)
{
    struct stat now {};
    return ::lstat(path.constData(), &now) == 0 && now.st_dev == before.st_dev && now.st_ino == before.st_ino;
}

// File systems whose changes made elsewhere are not reported to this machine's watches.
bool IsRemoteFileSystem(const QByteArray& path)
{
    struct statfs fs {};
    if (statfs(path.constData(), &fs) != 0)
        return true;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969:     // NFS
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
    case 0x517B:     // SMB
    case 0x65735546: // FUSE
    case 0x01021997: // 9P
    case 0x564C:     // NCP
    case 0x73757245: // Coda
    case 0x6B414653: // AFS
        return true;
    default:
        return false;
    }
}
#endif

} // namespace

FolderChangeWatch::FolderChangeWatch()
{
#if defined(__linux__)
    if (!InstallHandler())
        return;
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return;
    // The signal goes to this thread, the one that reads the tables, so a change made by this
    // very thread is counted before its write returns.
    struct f_owner_ex owner {F_OWNER_TID, static_cast<pid_t>(syscall(SYS_gettid))};
    if (fcntl(m_fd, F_SETSIG, ChangeSignal()) != 0 || fcntl(m_fd, F_SETOWN_EX, &owner) != 0
        || fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL) | O_ASYNC) != 0) {
        close(m_fd);
        m_fd = -1;
    }
#endif
}

FolderChangeWatch::~FolderChangeWatch()
{
#if defined(__linux__)
    if (m_fd >= 0)
        close(m_fd);
#endif
}

bool FolderChangeWatch::watch(const QString& folder)
{
#if defined(__linux__)
    if (m_fd < 0)
        return false;
    // A plain absolute path: no "." or ".." whose meaning a link on the way would change.
    if (!folder.startsWith(QLatin1Char('/')) || QDir::cleanPath(folder) != folder)
        return false;
    const QByteArray native = QFile::encodeName(folder);
    if (IsRemoteFileSystem(native))
        return false;

    // Every folder above, from the top: none may be a symbolic link, and each reports being
    // moved away. Done on every call: a folder above may itself have been replaced.
    for (qsizetype slash = native.indexOf('/', 1); slash > 0; slash = native.indexOf('/', slash + 1))
        if (AddFolderWatch(m_fd, native.left(slash), AboveMask) < 0)
            return false;

    // The folder the name holds now is watched, whether or not it is the one watched before: a
    // folder renamed away and replaced by a new one of the same name (which may even get the
    // number of a deleted one) is watched afresh. A folder moved away keeps its watch; its
    // reports only cost a check more.
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode)
        || AddFolderWatch(m_fd, native, FolderMask) < 0 || !SameFolder(native, st)) {
        m_folders.erase(folder);
        return false;
    }
    m_folders[folder] = Watched{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
    return true;
#else
    Q_UNUSED(folder);
    return false;
#endif
}

bool FolderChangeWatch::watchFile(const QString& path)
{
#if defined(__linux__)
    if (m_fd < 0)
        return false;
    // A file the name held before keeps its watch until it is deleted; the kernel drops it then.
    const QByteArray native = QFile::encodeName(path);
    return inotify_add_watch(m_fd, native.constData(), FileMask | IN_DONT_FOLLOW) >= 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

unsigned long FolderChangeWatch::generation()
{
#if defined(__linux__)
    return static_cast<unsigned long>(g_changes);
#else
    return 0;
#endif
}

void FolderChangeWatch::drain()
{
#if defined(__linux__)
    // Events are only a trigger; what changed is read from the files themselves.
    char buffer[4096];
    while (m_fd >= 0 && read(m_fd, buffer, sizeof buffer) > 0) {
    }
#endif
}
