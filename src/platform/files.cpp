#include "platform/files.h"

#include "platform/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

std::string ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw FileError(QStringLiteral("File not found"), QDir::toNativeSeparators(path));
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file (%1)").arg(file.errorString()),
                        QDir::toNativeSeparators(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Read error (%1)").arg(file.errorString()),
                        QDir::toNativeSeparators(path));
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void WriteFileAtomically(const QString& path, const std::string& bytes)
{
    QSaveFile file(path);
    const auto fail = [&](const char* what) {
        file.cancelWriting();
        throw FileError(QStringLiteral("%1 (%2)").arg(QLatin1String(what), file.errorString()),
                        QDir::toNativeSeparators(path));
    };
    if (!file.open(QIODevice::WriteOnly))
        fail("Cannot create file");
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        fail("Write error");
    // The write above may only have filled the buffer; a failure while the buffer goes to the
    // disk (a full disk, a size limit) would not stop commit() from putting the incomplete file
    // in place of the old one.
    if (!file.flush())
        fail("Write error");
    if (!file.commit())
        throw FileError(QStringLiteral("Write error (%1)").arg(file.errorString()),
                        QDir::toNativeSeparators(path));
}
