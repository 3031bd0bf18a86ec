#include "platform/changewatch.h"

#include <QFile>

#if defined(__linux__)
#include <csignal>
#include <fcntl.h>
#include <sys/inotify.h>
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
        return sigaction(ChangeSignal(), &sa, nullptr) == 0;
    }();
    return installed;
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
    if (isWatched(folder))
        return true;
    const QByteArray native = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (IsRemoteFileSystem(native))
        return false;
    const uint32_t mask = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM
                          | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
    if (inotify_add_watch(m_fd, native.constData(), mask) < 0)
        return false;
    m_folders.insert(folder);
    return true;
#else
    Q_UNUSED(folder);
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
