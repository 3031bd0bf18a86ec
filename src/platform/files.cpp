#include "platform/files.h"

#include "platform/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QString WithTrailingSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString ProgramFolder()
{
    return WithTrailingSlash(QCoreApplication::applicationDirPath());
}

QStringList ListEntries(const QString& folder, const QString& pattern)
{
    QDir dir(folder);
    // Case-sensitive where the file system is, so that every listed name can be opened as
    // listed together with its companions (".csv", ".sav").
    QDir::Filters filters = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    filters |= QDir::CaseSensitive;
#endif
    return dir.entryList(QStringList{pattern}, filters, QDir::Unsorted);
}

bool FileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool FolderReadOnly(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
#if defined(Q_OS_UNIX)
    return ::access(QFile::encodeName(folder).constData(), W_OK) != 0;
#else
    return !QFileInfo(folder).isWritable();
#endif
}

std::vector<std::string> SplitLines(const std::string& content)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        std::size_t next = end == std::string::npos ? content.size() : end + 1;
        if (end == std::string::npos)
            end = content.size();
        std::size_t len = end - start;
        if (len > 0 && content[start + len - 1] == '\r')
            --len;
        lines.emplace_back(content, start, len);
        start = next;
    }
    return lines;
}

void OpenRegularFile(QFile& file, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const auto notRegular = [&shown] {
        return FileError(QStringLiteral("Cannot open file (not a regular file)"), shown);
    };
#if defined(Q_OS_UNIX)
    const auto failed = [&shown](int error) {
        if (error == ENOENT || error == ENOTDIR)
            return FileError(QStringLiteral("File not found"), shown);
        return FileError(QStringLiteral("Cannot open file (%1)").arg(QString::fromLocal8Bit(std::strerror(error))),
                         shown);
    };
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        throw failed(errno);
    if (!S_ISREG(st.st_mode))
        throw notRegular();
    // The name may have been given to a pipe since it was looked at: opening without waiting
    // and looking at what was opened leaves no moment in which a pipe could hold the program.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw failed(errno);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw notRegular();
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw FileError(QStringLiteral("Cannot open file (%1)").arg(file.errorString()), shown);
    }
#else
    const QFileInfo info(path);
    if (!info.exists())
        throw FileError(QStringLiteral("File not found"), shown);
    if (!info.isFile())
        throw notRegular();
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file (%1)").arg(file.errorString()), shown);
#endif
}

std::string ReadFileBytes(const QString& path)
{
    QFile file;
    OpenRegularFile(file, path);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Read error (%1)").arg(file.errorString()),
                        QDir::toNativeSeparators(path));
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void WriteFileAtomically(const QString& path, const std::string& bytes)
{
    QSaveFile file(path);
    // `code`: the system's error of a write; 0 where Qt's own reason says it (opening). Qt gives
    // no reason for a write that stopped partway (a full disk after some bytes), and cancelling
    // replaces whatever reason there was with its own, so the reason is taken first.
    const auto fail = [&](const char* what, int code) {
        const QString reason = code != 0 ? QString::fromLocal8Bit(std::strerror(code)) : file.errorString();
        file.cancelWriting();
        throw FileError(QStringLiteral("%1 (%2)").arg(QLatin1String(what), reason), QDir::toNativeSeparators(path));
    };
    if (!file.open(QIODevice::WriteOnly))
        fail("Cannot create file", 0);
    errno = 0;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        fail("Write error", errno);
    // The write above may only have filled the buffer; a failure while the buffer goes to the
    // disk (a full disk, a size limit) would not stop commit() from putting the incomplete file
    // in place of the old one.
    errno = 0;
    if (!file.flush())
        fail("Write error", errno);
    if (!file.commit())
        throw FileError(QStringLiteral("Write error (%1)").arg(file.errorString()),
                        QDir::toNativeSeparators(path));
}
