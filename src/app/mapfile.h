#pragma once
// The file of the open map as it was read when the map opened: its bytes, its picture and its
// areas numbered. The main window keeps it while the map is open, so that what draws on the map
// as opened (the kartogram) takes it from there instead of decoding and numbering the file once
// more, for as long as the file still holds those bytes.
#include "paint/arealabels.h"
#include "platform/bitmap.h"

#include <QByteArray>
#include <QString>

struct MapFile {
    QString path;
    QByteArray bytes;
    Bitmap bitmap;
    AreaLabels labels; // empty until the areas are numbered
};

// The map file at `path`, read and decoded; its areas not numbered yet. Throws as Bitmap::load.
MapFile ReadMapFile(const QString& path);

// The map file at `path` as it is now, its areas numbered: the picture and the areas of `kept`
// where the file still holds the bytes they were made of, else decoded and numbered anew.
// Throws as Bitmap::load where the file cannot be read.
MapFile CurrentMapFile(const QString& path, const MapFile& kept);
