// Maps and flags alike: a picture is read as the format its name gives and as nothing else, and
// a picture cut short is refused, never shown with its missing rows left blank.
#include "load_failure.h"
#include "platform/bitmap.h"
#include "platform/picture.h"
#include "platform/picturefile.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>
#include <ostream>
#include <vector>

namespace {

struct Reader {
    const char* what;
    std::function<QImage(const QString&)> read;
};

const std::vector<Reader>& Readers()
{
    static const std::vector<Reader> readers = {
        {"map", [](const QString& p) { return Bitmap::load(p).image(); }},
        {"flag",
         [](const QString& p) {
             TImage image(QStringLiteral("Image1"), nullptr);
             image.loadFromFile(p);
             return image.picture();
         }},
        // As a map is opened: its bytes read whole first, then read as the picture.
        {"map_from_its_bytes", [](const QString& p) { return Bitmap::fromFileBytes(ReadPictureFileBytes(p), p).image(); }},
    };
    return readers;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, format) ? bytes : QByteArray();
}

QImage Sample()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(qRgb(0xC0, 0xC0, 0xC0));
    image.setPixel(1, 1, qRgb(255, 0, 0));
    return image;
}

struct ForeignCase {
    const char* what;
    const char* fileName;
    QByteArray content; // empty where this Qt cannot write the format
};

std::ostream& operator<<(std::ostream& os, const ForeignCase& c) { return os << c.what; }

class PictureOfAnotherFormat : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(PictureOfAnotherFormat, IsNoPictureUnderItsName)
{
    const ForeignCase& c = GetParam();
    if (c.content.isEmpty())
        GTEST_SKIP() << "this Qt writes no such picture";
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QString::fromLatin1(c.fileName), c.content);
    for (const Reader& reader : Readers()) {
        SCOPED_TRACE(reader.what);
        ExpectLoadFailure(reader.read, path, Failure::Conversion);
    }
}

const QByteArray Svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"6\">"
                       "<rect width=\"8\" height=\"6\" fill=\"red\"/></svg>";

INSTANTIATE_TEST_SUITE_P(
    Contents, PictureOfAnotherFormat,
    ::testing::Values(ForeignCase{"png_named_bmp", "07 Svet.bmp", Encoded(Sample(), "PNG")},
                      ForeignCase{"jpeg_named_bmp", "07 Svet.bmp", Encoded(Sample(), "JPG")},
                      ForeignCase{"icon_named_bmp", "07 Svet.bmp", Encoded(Sample(), "ICO")},
                      ForeignCase{"svg_named_bmp", "07 Svet.bmp", Svg},
                      ForeignCase{"bmp_named_ico", "Francie.ico", Encoded(Sample(), "BMP")},
                      ForeignCase{"png_named_ico", "Francie.ico", Encoded(Sample(), "PNG")},
                      ForeignCase{"svg_named_ico", "Francie.ico", Svg}),
    [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------------------------------------
// Run-length encoded bitmaps, written by hand: Qt writes none.

void Put16(QByteArray& b, int at, int v) { qToLittleEndian<quint16>(quint16(v), b.data() + at); }
void Put32(QByteArray& b, int at, qint64 v) { qToLittleEndian<quint32>(quint32(v), b.data() + at); }

// A bitmap of `bits` 4 or 8 whose rows (bottom first) are the run-length data `rle`; the header's
// image size is left at 0, as writers may.
QByteArray RleBitmap(int width, int height, int bits, const QByteArray& rle)
{
    const QList<QRgb> palette = {qRgb(0xC0, 0xC0, 0xC0), qRgb(255, 0, 0)};
    QByteArray colours;
    for (QRgb c : palette)
        colours += QByteArray(1, char(qBlue(c))) + char(qGreen(c)) + char(qRed(c)) + char(0);
    QByteArray info(40, '\0');
    Put32(info, 0, 40);
    Put32(info, 4, width);
    Put32(info, 8, height);
    Put16(info, 12, 1);
    Put16(info, 14, bits);
    Put32(info, 16, bits == 8 ? 1 : 2); // RLE8 or RLE4
    Put32(info, 32, palette.size());
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, 14 + 40 + colours.size() + rle.size());
    Put32(file, 10, 14 + 40 + colours.size());
    return file + info + colours + rle;
}

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out += char(v);
    return out;
}

// 4 x 3, bottom row red, middle row silver, top row red, red, silver, silver.
const QByteArray Rle8Rows = Bytes({4, 1, 0, 0, /**/ 4, 0, 0, 0, /**/ 2, 1, 2, 0, 0, 0});
// The same picture with a row given pixel by pixel (three as they are, padded, and one run).
const QByteArray Rle8Absolute = Bytes({4, 1, 0, 0, /**/ 0, 3, 0, 0, 0, 0xEE, 1, 0, 0, 0, /**/ 2, 1, 2, 0, 0, 0});
const QByteArray EndOfBitmap = Bytes({0, 1});
// 4 x 2 in four bits a pixel: bottom row red, silver, red, silver; top row red.
const QByteArray Rle4Rows = Bytes({4, 0x10, 0, 0, /**/ 0, 4, 0x11, 0x11, 0, 0});

TEST(RleBitmap, WholeDataLoadWhateverTheImageSizeSays)
{
    QTemporaryDir dir;
    struct Whole {
        const char* what;
        QByteArray bytes;
        int width, height;
    };
    const Whole cases[] = {
        {"rle8 ended by its mark", RleBitmap(4, 3, 8, Rle8Rows + EndOfBitmap), 4, 3},
        {"rle8 pixels as they are", RleBitmap(4, 3, 8, Rle8Absolute + EndOfBitmap), 4, 3},
        {"rle8 whose last row ends it", RleBitmap(4, 3, 8, Rle8Rows), 4, 3},
        {"rle8 jumping over its middle row", RleBitmap(4, 3, 8, Bytes({4, 1, 0, 0, 0, 2, 0, 1, 2, 1, 2, 0, 0, 1})), 4, 3},
        {"rle4", RleBitmap(4, 2, 4, Rle4Rows + EndOfBitmap), 4, 2},
    };
    for (const Whole& c : cases) {
        SCOPED_TRACE(c.what);
        const Bitmap b = Bitmap::load(WriteFile(dir, QStringLiteral("mapa.bmp"), c.bytes));
        ASSERT_EQ(QSize(b.width(), b.height()), QSize(c.width, c.height));
        EXPECT_EQ(b.pixel(0, 0), 0x0000FFu); // red, top left
        EXPECT_EQ(b.pixel(0, c.height - 1), 0x0000FFu);
    }
}

TEST(RleBitmap, DataCutShortAreRefusedByEveryReader)
{
    QTemporaryDir dir;
    struct Cut {
        const char* what;
        QByteArray bytes;
    };
    const Cut cases[] = {
        {"rle8 without its top row", RleBitmap(4, 3, 8, Rle8Rows.left(8))},
        {"rle8 cut in a run", RleBitmap(4, 3, 8, Rle8Rows.left(9))},
        {"rle8 cut in pixels given as they are", RleBitmap(4, 3, 8, Rle8Absolute.left(7))},
        {"rle8 cut in a jump", RleBitmap(4, 3, 8, Bytes({4, 1, 0, 0, 0, 2, 0}))},
        {"rle4 without its top row", RleBitmap(4, 2, 4, Rle4Rows.left(4))},
        {"rle8 with no data", RleBitmap(4, 3, 8, QByteArray())},
    };
    for (const Cut& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Reader& reader : Readers()) {
            SCOPED_TRACE(reader.what);
            ExpectLoadFailure(reader.read, WriteFile(dir, QStringLiteral("mapa.bmp"), c.bytes), Failure::Conversion);
        }
    }
}

TEST(FlagPicture, CutShortIsRefusedLikeAMap)
{
    QTemporaryDir dir;
    const QByteArray bmp = Encoded(Sample(), "BMP");
    const QByteArray ico = Encoded(Sample(), "ICO");
    ASSERT_FALSE(bmp.isEmpty());
    ASSERT_FALSE(ico.isEmpty());
    const Reader& flag = Readers()[1];
    ExpectLoadFailure(flag.read, WriteFile(dir, QStringLiteral("Nitra.bmp"), bmp.left(bmp.size() - 40)),
                      Failure::Conversion);
    ExpectLoadFailure(flag.read, WriteFile(dir, QStringLiteral("Brno.ico"), ico.chopped(10)), Failure::Conversion);
    EXPECT_EQ(flag.read(WriteFile(dir, QStringLiteral("Praha.ico"), ico)).size(), QSize(8, 6));
    EXPECT_EQ(flag.read(WriteFile(dir, QStringLiteral("Praha.bmp"), bmp)).size(), QSize(8, 6));
}

} // namespace
