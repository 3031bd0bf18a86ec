#pragma once
// The maps that come with the program, for benchmarks that measure on the real thing.
#include <QDir>
#include <QImageReader>
#include <QSize>
#include <QString>

inline const QString AtlasFolder = QStringLiteral(ORBELIA_ATLAS_MAPS);

// The shipped map with the most pixels.
inline QString LargestMap()
{
    QString best;
    qint64 bestPixels = -1;
    for (const QString& file : QDir(AtlasFolder).entryList({QStringLiteral("*.bmp")}, QDir::Files)) {
        const QSize size = QImageReader(AtlasFolder + QLatin1Char('/') + file).size();
        if (qint64(size.width()) * size.height() > bestPixels) {
            bestPixels = qint64(size.width()) * size.height();
            best = file.chopped(4);
        }
    }
    return best;
}
