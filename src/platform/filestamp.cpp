#include "platform/filestamp.h"

#include <QFile>

#include <sys/stat.h>

std::optional<FileStamp> StampOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::int64_t>(st.st_size);
    stamp.modifiedSeconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    stamp.changedSeconds = static_cast<std::int64_t>(st.st_ctim.tv_sec);
    stamp.changedNanoseconds = static_cast<std::int64_t>(st.st_ctim.tv_nsec);
    return stamp;
}
