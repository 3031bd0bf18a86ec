#include "output.h"

#include "cp1250.h"

#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>
#include <jpeglib.h>
#include <stdexcept>

namespace atlas {

int RegionTable::add(const std::map<QString, QString>& cells) {
    for (const auto& [column, value] : cells)
        if (!columns_.contains(column))
            throw std::runtime_error("no column " + column.toStdString());
    rows_.push_back(cells);
    return size();
}

QString RegionTable::cell(int record, const QString& column) const {
    const auto& row = rows_.at(static_cast<std::size_t>(record - 1));
    const auto it = row.find(column);
    return it == row.end() ? QString() : it->second;
}

void RegionTable::setCell(int record, const QString& column, const QString& value) {
    rows_.at(static_cast<std::size_t>(record - 1))[column] = value;
}

namespace {

std::string cellBytes(QString text) {
    // A cell cannot hold the separator or a line break.
    text.replace(';', ',').replace('\n', ' ').replace('\r', ' ');
    return toCp1250Lossy(text.trimmed());
}

}  // namespace

void RegionTable::write(const QString& path) const {
    std::string out = cellBytes(kNumberColumn);
    for (const auto& c : columns_) out += ";" + cellBytes(c);
    out += "\r\n";
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        out += std::to_string(i + 1);
        for (const auto& c : columns_) {
            const auto it = rows_[i].find(c);
            out += ";" + (it == rows_[i].end() ? std::string() : cellBytes(it->second));
        }
        out += "\r\n";
    }
    writeTextFile(path, out);
}

void writeTextFile(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writeBitmap(const QImage& source, const QString& path) {
    // Qt would pick 4 bits per pixel for a map of three colours; we keep to 8 or 24.
    QByteArray data;
    auto put16 = [&](quint16 v) { data.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto put32 = [&](quint32 v) { put16(quint16(v & 0xFFFF)); put16(quint16(v >> 16)); };
    const bool indexed = source.format() == QImage::Format_Indexed8;
    const QImage image = indexed ? source : source.convertToFormat(QImage::Format_RGB888);
    const int w = image.width(), h = image.height();
    const int bytesPerPixel = indexed ? 1 : 3;
    const int stride = ((w * bytesPerPixel + 3) / 4) * 4;
    const int colours = indexed ? static_cast<int>(image.colorCount()) : 0;
    const quint32 offset = 14 + 40 + 4 * static_cast<quint32>(colours);
    data.append("BM");
    put32(offset + static_cast<quint32>(stride * h)); put32(0); put32(offset);
    put32(40); put32(static_cast<quint32>(w)); put32(static_cast<quint32>(h)); put16(1); put16(indexed ? 8 : 24);
    put32(0); put32(static_cast<quint32>(stride * h)); put32(2835); put32(2835);
    put32(static_cast<quint32>(colours)); put32(static_cast<quint32>(colours));
    for (int i = 0; i < colours; ++i) {
        const QRgb c = image.color(i);
        data.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(0));
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(stride, 0);
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            if (indexed) {
                row[x] = char(line[x]);
            } else {  // RGB in memory, BGR in the file
                row[3 * x] = char(line[3 * x + 2]);
                row[3 * x + 1] = char(line[3 * x + 1]);
                row[3 * x + 2] = char(line[3 * x]);
            }
        }
        data.append(row);
    }
    writeTextFile(path, data.toStdString());
}

void writeIcon(const QImage& source, const QString& path) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    if (w < 1 || h < 1 || w > 256 || h > 256) throw std::runtime_error("icon size out of range");
    const int maskStride = ((w + 31) / 32) * 4;
    const quint32 imageBytes = 40 + static_cast<quint32>(w * h * 4 + maskStride * h);
    QByteArray data;
    auto put16 = [&](quint16 v) { data.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto put32 = [&](quint32 v) { put16(quint16(v & 0xFFFF)); put16(quint16(v >> 16)); };
    put16(0); put16(1); put16(1);  // icon directory with one image
    data.append(char(w == 256 ? 0 : w)).append(char(h == 256 ? 0 : h)).append(char(0)).append(char(0));
    put16(1); put16(32); put32(imageBytes); put32(6 + 16);
    put32(40); put32(static_cast<quint32>(w)); put32(static_cast<quint32>(h * 2));  // colour and mask
    put16(1); put16(32); put32(0); put32(0); put32(0); put32(0); put32(0); put32(0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) put32(line[x]);  // BGRA in little-endian order
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, 0);
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) == 0) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        data.append(row);
    }
    writeTextFile(path, data.toStdString());
}

namespace {

void writeJpegWithLibjpeg(const QImage& source, const QString& path, int quality) {
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path.toStdString());
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

void writeJpeg(const QImage& image, const QString& path, int quality) {
    if (QImageWriter::supportedImageFormats().contains("jpeg")) {
        QImageWriter writer(path, "jpeg");
        writer.setQuality(quality);
        if (!writer.write(image)) throw std::runtime_error("cannot write " + path.toStdString());
        return;
    }
    writeJpegWithLibjpeg(image, path, quality);
}

QImage renderSvg(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return {};
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    return image;
}

}  // namespace atlas
