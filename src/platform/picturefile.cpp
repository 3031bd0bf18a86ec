#include "platform/picturefile.h"

#include "platform/errors.h"
#include "platform/files.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

// The one format a file's name admits; empty for a name of no picture format the program reads.
QByteArray FormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp"))
        return QByteArrayLiteral("bmp");
    if (suffix == QLatin1String("ico"))
        return QByteArrayLiteral("ico");
    return {};
}

// An icon file holds several images; the largest is taken, and among equally large ones the
// deepest.
QImage ReadBestImage(QImageReader& reader)
{
    QImage best;
    const int count = qMax(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage image = reader.read();
        if (image.isNull())
            return {}; // a broken entry makes the whole file broken
        const qint64 area = qint64(image.width()) * image.height();
        const qint64 bestArea = qint64(best.width()) * best.height();
        if (best.isNull() || area > bestArea || (area == bestArea && image.depth() > best.depth()))
            best = std::move(image);
    }
    return best;
}

// Reads a file byte by byte from a position on, a block at a time.
class ByteStream {
public:
    ByteStream(QIODevice& file, qint64 from) : m_file(file) { m_ok = file.seek(from); }
    // The next byte, or -1 at the end of the file.
    int next()
    {
        if (m_at == m_block.size()) {
            if (!m_ok)
                return -1;
            m_block = m_file.read(64 * 1024);
            m_at = 0;
            if (m_block.isEmpty()) {
                m_ok = false;
                return -1;
            }
        }
        return static_cast<uchar>(m_block[m_at++]);
    }
    bool skip(qint64 count)
    {
        for (; count > 0; --count)
            if (next() < 0)
                return false;
        return true;
    }

private:
    QIODevice& m_file;
    QByteArray m_block;
    qsizetype m_at = 0;
    bool m_ok = false;
};

// A run-length encoded bitmap is whole when its data reach the end-of-bitmap mark, or end the
// last of its rows, before the file ends. Its header need not say how long the data are, so the
// data themselves are walked.
bool RleIsComplete(QIODevice& file, qint64 offset, qint64 height, bool fourBits)
{
    ByteStream in(file, offset);
    qint64 rowsDone = 0;
    for (;;) {
        if (rowsDone >= height)
            return true;
        const int count = in.next();
        const int code = in.next();
        if (count < 0 || code < 0)
            return false;
        if (count > 0)
            continue; // a run of `count` pixels of one colour
        switch (code) {
        case 0: // end of a row
            ++rowsDone;
            break;
        case 1: // end of the bitmap
            return true;
        case 2: { // a jump right and down
            const int right = in.next();
            const int down = in.next();
            if (right < 0 || down < 0)
                return false;
            rowsDone += down;
            break;
        }
        default: { // `code` pixels as they are, padded to a whole number of 16-bit words
            const qint64 bytes = fourBits ? (code + 1) / 2 : code;
            if (!in.skip((bytes + 1) / 2 * 2))
                return false;
            break;
        }
        }
    }
}

// Qt's readers return a picture whose pixel data end early with the missing rows left blank. A
// map or a flag cut short is refused instead: the headers say how much data must follow.
bool IsCutShort(QIODevice& file, const QByteArray& format)
{
    const qint64 size = file.size();
    const QByteArray head = file.peek(64);
    std::array<uchar, 64> bytes{}; // zero past the end of a short file
    std::copy(head.cbegin(), head.cend(), bytes.begin());
    const auto u16 = [&bytes](int at) { return qFromLittleEndian<quint16>(bytes.data() + at); };
    const auto u32 = [&bytes](int at) { return qFromLittleEndian<quint32>(bytes.data() + at); };
    const auto i32 = [&bytes](int at) { return qFromLittleEndian<qint32>(bytes.data() + at); };

    if (format == "bmp") {
        if (!head.startsWith("BM") || head.size() < 26)
            return false; // no bitmap at all: refused as such
        const qint64 offset = u32(10);
        const quint32 infoSize = u32(14);
        qint64 width = 0, height = 0, bits = 0, compression = 0;
        if (infoSize == 12) {
            width = u16(18);
            height = u16(20);
            bits = u16(24);
        } else if (infoSize >= 40 && head.size() >= 38) {
            width = i32(18);
            height = qAbs(qint64(i32(22))); // negative: rows stored top down
            bits = u16(28);
            compression = u32(30);
        } else {
            return false; // a header Qt judges by itself
        }
        enum { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };
        if (compression == Rgb || compression == BitFields || compression == AlphaBitFields) {
            if (width <= 0 || height <= 0 || bits <= 0)
                return false; // no pixels: refused as such
            const qint64 rowBytes = (width * bits + 31) / 32 * 4;
            return size < offset || (size - offset) / rowBytes < height;
        }
        if (compression == Rle8 || compression == Rle4)
            return !RleIsComplete(file, offset, height, compression == Rle4);
        return false;
    }

    // An icon or cursor directory: every image must lie within the file.
    if (format == "ico" && head.size() >= 6 && u16(0) == 0 && (u16(2) == 1 || u16(2) == 2)) {
        const int count = u16(4);
        const QByteArray directory = file.peek(6 + 16 * qint64(count));
        if (directory.size() < 6 + 16 * qint64(count))
            return true;
        for (int i = 0; i < count; ++i) {
            const char* entry = directory.constData() + 6 + 16 * i;
            const qint64 length = qFromLittleEndian<quint32>(entry + 8);
            const qint64 at = qFromLittleEndian<quint32>(entry + 12);
            if (at + length > size)
                return true;
        }
    }
    return false;
}

// The picture in `file` (a file or the bytes of one), read as the format the name `path` gives.
QImage ReadPicture(QIODevice& file, const QString& path, IconImage icon)
{
    if (file.size() == 0)
        throw ConversionError(QStringLiteral("The picture is empty"), path);
    const QByteArray format = FormatOf(path);
    if (format.isEmpty())
        throw ConversionError(QStringLiteral("The picture is not valid"), path);
    if (IsCutShort(file, format))
        throw ConversionError(QStringLiteral("The picture is truncated"), path);
    if (!file.seek(0))
        throw FileError(QStringLiteral("Cannot read file"), path);

    // The name decides the format: content that looks like another format is no picture here.
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    QImage image = icon == IconImage::Largest ? ReadBestImage(reader) : reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        if (reader.error() == QImageReader::DeviceError)
            throw FileError(QStringLiteral("Cannot read file"), path);
        throw ConversionError(QStringLiteral("The picture is not valid"), path);
    }
    return image;
}

} // namespace

QImage ReadPictureFile(const QString& path, IconImage icon)
{
    QFile file;
    OpenRegularFile(file, path);
    return ReadPicture(file, path, icon);
}

QByteArray ReadPictureFileBytes(const QString& path)
{
    QFile file;
    OpenRegularFile(file, path);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read file"), path);
    return bytes;
}

namespace {

// Bytes read as the file they came from is read: a seek past the end is allowed, as a file's is,
// and reads nothing there. A buffer refuses it, and a header that points past the end of its
// file would make a picture read from the bytes other than the one read from the file.
class FileBytes : public QBuffer {
public:
    bool seek(qint64 pos) override { return pos > size() ? QIODevice::seek(pos) : QBuffer::seek(pos); }
};

} // namespace

QImage ReadPictureBytes(const QByteArray& bytes, const QString& path, IconImage icon)
{
    FileBytes buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadPicture(buffer, path, icon);
}
