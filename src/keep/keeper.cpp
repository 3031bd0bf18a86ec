/*
 * Stores one kept painting per map as a file and hands it back only when it belongs to the map as
 * opened. In find, ReadKeptPainting judges the format and FitsMap the map; a readable painting
 * that does not fit is deleted on the spot. The object holds nothing but the folder, so each find,
 * keep or remove works on the disk afresh.
 */
#include "keep/keeper.h"

#include "platform/errors.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

PaintingKeeper::PaintingKeeper(QString folder) : m_folder(std::move(folder)) {}

QString PaintingKeeper::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/barveni-z-minula");
}

QString PaintingKeeper::fileOf(const QString& mapName) const
{
    return m_folder + QLatin1Char('/') + mapName + QStringLiteral(".barveni");
}

PaintingKeeper::Found PaintingKeeper::find(const QString& mapName, const Bitmap& asOpened) const
{
    Found found;
    const QString path = fileOf(mapName);
    // Tested before reading, so that a map with nothing kept gives None instead of a read error.
    if (!QFile::exists(path))
        return found;
    KeptRead read = ReadKeptPainting(ReadFileBytes(path));
    switch (read.status) {
    case KeptRead::Status::Corrupt:
        found.kind = Found::Kind::Corrupt;
        return found;
    case KeptRead::Status::Newer:
        found.kind = Found::Kind::Newer;
        return found;
    case KeptRead::Status::Read:
        break;
    }
    if (!FitsMap(read.painting, asOpened)) {
        // If the file cannot be deleted, this throws and the caller gets a FileError instead of
        // Dropped.
        remove(mapName);
        found.kind = Found::Kind::Dropped;
        return found;
    }
    found.kind = Found::Kind::Fits;
    found.painting = std::move(read.painting);
    return found;
}

void PaintingKeeper::keep(const QString& mapName, const KeptPainting& painting) const
{
    // mkpath also makes missing parent folders and succeeds when the folder is already there.
    if (!QDir().mkpath(m_folder))
        throw FileError(QStringLiteral("The folder cannot be made"), QDir::toNativeSeparators(m_folder));
    WriteFileAtomically(fileOf(mapName), WriteKeptPainting(painting));
}

void PaintingKeeper::remove(const QString& mapName) const
{
    QFile file(fileOf(mapName));
    if (file.exists() && !file.remove())
        throw FileError(file.errorString(), QDir::toNativeSeparators(file.fileName()));
}
