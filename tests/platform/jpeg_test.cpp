#include "load_failure.h"
#include "platform/jpeg.h"
#include "support/jpegencode.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

QByteArray Encode(int width, int height, J_COLOR_SPACE space, int components,
                  const std::vector<JSAMPLE>& samples)
{
    return QByteArray::fromStdString(EncodeJpeg(width, height, space, components, samples, {.quality = 95}));
}

// Left half one colour, right half another.
QByteArray TwoHalves(J_COLOR_SPACE space, const std::vector<JSAMPLE>& left,
                     const std::vector<JSAMPLE>& right)
{
    const int w = 32, h = 16, n = int(left.size());
    std::vector<JSAMPLE> samples;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            samples.insert(samples.end(), (x < w / 2 ? left : right).begin(),
                           (x < w / 2 ? left : right).end());
    return Encode(w, h, space, n, samples);
}

class Jpeg : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) const
    {
        return WriteFile(dir, name, bytes);
    }

    QTemporaryDir dir;
};

void ExpectNear(QRgb actual, QRgb expected)
{
    EXPECT_NEAR(qRed(actual), qRed(expected), 8) << std::hex << actual;
    EXPECT_NEAR(qGreen(actual), qGreen(expected), 8) << std::hex << actual;
    EXPECT_NEAR(qBlue(actual), qBlue(expected), 8) << std::hex << actual;
}

TEST_F(Jpeg, DecodesColourGrayAndCmyk)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QRgb left, right;
    };
    const Case cases[] = {
        {"colour", TwoHalves(JCS_RGB, {255, 0, 0}, {0, 0, 255}), qRgb(255, 0, 0), qRgb(0, 0, 255)},
        {"gray", TwoHalves(JCS_GRAYSCALE, {0x40}, {0xE0}), qRgb(0x40, 0x40, 0x40),
         qRgb(0xE0, 0xE0, 0xE0)},
        // Adobe's inverted CMYK: stored values are amounts of light.
        {"cmyk", TwoHalves(JCS_CMYK, {255, 0, 0, 255}, {255, 255, 255, 128}), qRgb(255, 0, 0),
         qRgb(128, 128, 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage image = LoadJpeg(write(QStringLiteral("Obrazek1.jpg"), c.bytes));
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(image.size(), QSize(32, 16));
        ExpectNear(image.pixel(4, 8), c.left);
        ExpectNear(image.pixel(27, 8), c.right);
    }
}

int OpenFiles()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

TEST_F(Jpeg, RefusesEveryDamageAndNamesTheFile)
{
    const QByteArray good = TwoHalves(JCS_RGB, {255, 0, 0}, {0, 0, 255});
    ASSERT_EQ(good.right(2), QByteArray("\xFF\xD9"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.jpg")));
    // The frame header gives the height and width after its marker, length and precision.
    QByteArray giant = good;
    const qsizetype sof = giant.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    const qsizetype scan = good.indexOf("\xFF\xDA");
    ASSERT_GT(scan, sof);
    giant.replace(sof + 5, 4, QByteArray("\xFF\xF0\xFF\xF0", 4));

    using enum Failure;
    const FailureCase cases[] = {
        {"missing", dir.filePath(QStringLiteral("nic.jpg")), File},
        {"a folder", dir.filePath(QStringLiteral("folder.jpg")), File},
        {"empty", write(QStringLiteral("empty.jpg"), {}), Conversion},
        {"text", write(QStringLiteral("text.jpg"), "Obrazek\n"), Conversion},
        {"headers only", write(QStringLiteral("head.jpg"), good.left(sof + 20)), Conversion},
        {"cut in the middle of the picture data",
         write(QStringLiteral("half.jpg"), good.left((scan + good.size()) / 2)), Conversion},
        {"premature end: no end marker", write(QStringLiteral("noend.jpg"), good.chopped(2)),
         Conversion},
        {"a header promising a giant picture", write(QStringLiteral("giant.jpg"), giant),
         Conversion},
    };
    const int openBefore = OpenFiles();
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectLoadFailure(LoadJpeg, c.path, c.kind);
    }
    if (QDir(QStringLiteral("/proc/self/fd")).exists())
        EXPECT_EQ(OpenFiles(), openBefore);
}

} // namespace
