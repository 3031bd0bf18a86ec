#include "app/mapfile.h"

#include "platform/picturefile.h"

MapFile ReadMapFile(const QString& path)
{
    MapFile file{path, ReadPictureFileBytes(path), {}, {}};
    file.bitmap = Bitmap::fromFileBytes(file.bytes, path);
    return file;
}

MapFile CurrentMapFile(const QString& path, const MapFile& kept)
{
    QByteArray bytes = ReadPictureFileBytes(path);
    // A map file written anew since the map opened (even in its header alone) is read anew.
    if (path == kept.path && bytes == kept.bytes && !kept.bitmap.isNull() && kept.labels.width() == kept.bitmap.width()
        && kept.labels.height() == kept.bitmap.height())
        return kept;
    MapFile file{path, std::move(bytes), {}, {}};
    file.bitmap = Bitmap::fromFileBytes(file.bytes, path);
    file.labels = AreaLabels(file.bitmap);
    return file;
}
