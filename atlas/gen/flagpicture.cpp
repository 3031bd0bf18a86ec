#include "flagpicture.h"

#include "output.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QSvgRenderer>
#include <QtMath>
#include <algorithm>
#include <stdexcept>

namespace atlas {

QSize flagPictureSize(QSizeF source) {
    if (source.isEmpty()) return {};
    const double scale = std::max(kFlagPictureMin.width() / source.width(), kFlagPictureMin.height() / source.height());
    // The side that binds comes out exact; the other is rounded up so it never falls short.
    const auto side = [&](double length, int minimum) { return std::max(minimum, qCeil(length * scale - 1e-6)); };
    return {side(source.width(), kFlagPictureMin.width()), side(source.height(), kFlagPictureMin.height())};
}

bool isFlagPictureSize(QSize size) {
    return (size.width() == kFlagPictureMin.width() && size.height() >= kFlagPictureMin.height()) ||
           (size.height() == kFlagPictureMin.height() && size.width() >= kFlagPictureMin.width());
}

QString flagPicturePath(const QString& flagPath) {
    const QFileInfo flag(flagPath);
    return flag.dir().filePath(flag.completeBaseName() + ".png");
}

QImage renderFlagPicture(const QString& svgPath) {
    const QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) return {};
    const QSize size = flagPictureSize(renderer.viewBoxF().size());
    return size.isValid() ? renderSvg(svgPath, size) : QImage();
}

namespace {

// The picture with a palette in the order its colours first appear, or a null image when it
// has more than 256 of them.
QImage paletted(const QImage& image) {
    QList<QRgb> palette;
    QHash<QRgb, uint> index;
    QImage out(image.size(), QImage::Format_Indexed8);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* target = out.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            auto it = index.constFind(line[x]);
            if (it == index.constEnd()) {
                if (palette.size() == 256) return {};
                it = index.insert(line[x], static_cast<uint>(palette.size()));
                palette << line[x];
            }
            target[x] = static_cast<uchar>(*it);
        }
    }
    out.setColorTable(palette);
    return out;
}

bool opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb c) { return qAlpha(c) == 255; })) return false;
    }
    return true;
}

}  // namespace

void writeFlagPicture(const QImage& picture, const QString& path) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out = paletted(argb);
    if (out.isNull()) out = opaque(argb) ? argb.convertToFormat(QImage::Format_RGB888) : argb;
    // The resolution would otherwise follow the screen of the machine that generates.
    out.setDotsPerMeterX(3780);
    out.setDotsPerMeterY(3780);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(100);  // Qt counts 0 to 100 here, 100 the smallest file
    if (!writer.write(out)) throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
    writeTextFile(path, buffer.data().toStdString());
}

}  // namespace atlas
