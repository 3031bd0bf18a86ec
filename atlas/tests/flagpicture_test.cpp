// The larger flag pictures: their size follows the flag's proportions, they are drawn from the
// SVG at that size (not blown up from the icon), and the PNG keeps every pixel.
#include "flagpicture.h"
#include "output.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "testnames.h"

namespace atlas {
namespace {

struct SizeCase {
    const char* what;
    QSizeF source;
    QSize expected;
};

class FlagPictureSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FlagPictureSize, IsTheSmallestOfItsProportionsToCoverTheMinimum) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(flagPictureSize(c.source), c.expected);
    EXPECT_TRUE(isFlagPictureSize(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Proportions, FlagPictureSize,
    ::testing::Values(SizeCase{"four by three as every flag icons picture", {640, 480}, {128, 96}},
                      SizeCase{"the minimum itself", {8, 5}, {128, 80}},
                      SizeCase{"three by two rounded up", {900, 600}, {128, 86}},
                      SizeCase{"square", {480, 480}, {128, 128}},
                      SizeCase{"two by one", {1000, 500}, {160, 80}},
                      SizeCase{"Qatar twenty eight by eleven", {28, 11}, {204, 80}}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return testName(info.param.what); });

TEST(FlagPictureSize, OfNothingIsNoSize) {
    EXPECT_FALSE(flagPictureSize({0, 480}).isValid());
    EXPECT_FALSE(flagPictureSize({}).isValid());
}

TEST(FlagPicture, LiesBesideItsIconWithTheSameName) {
    EXPECT_EQ(flagPicturePath(QString::fromUtf8("/p/vlajky/07 Evropa/Česko.ico")), QString::fromUtf8("/p/vlajky/07 Evropa/Česko.png"));
    EXPECT_EQ(flagPicturePath("/p/vlajky/12 Oceanie/Svatá Helena a Ostrovy...ico"), "/p/vlajky/12 Oceanie/Svatá Helena a Ostrovy...png");
}

// Red left half, blue right half: drawn at its own size the edge stays one pixel sharp, where a
// picture blown up from the 32-pixel icon would blur it over several pixels.
TEST(FlagPicture, IsDrawnSharpFromTheSvgAndKeptExactly) {
    QTemporaryDir dir;
    writeTextFile(dir.filePath("two.svg"),
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 640 480\">"
                  "<path fill=\"#d7141a\" d=\"M0 0h320v480H0z\"/><path fill=\"#11457e\" d=\"M320 0h320v480H320z\"/></svg>");
    const QImage picture = renderFlagPicture(dir.filePath("two.svg"));
    ASSERT_EQ(picture.size(), QSize(128, 96));
    EXPECT_EQ(picture.pixel(63, 50), 0xFFD7141Au);
    EXPECT_EQ(picture.pixel(64, 50), 0xFF11457Eu);
    writeFlagPicture(picture, dir.filePath("two.png"));
    const QImage back(dir.filePath("two.png"), "PNG");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.format(), QImage::Format_Indexed8) << "a two-colour flag is stored with a palette";
    EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), picture.convertToFormat(QImage::Format_ARGB32));
}

TEST(FlagPicture, OfAnSvgThatDoesNotRenderIsNull) {
    QTemporaryDir dir;
    writeTextFile(dir.filePath("broken.svg"), "<svg");
    EXPECT_TRUE(renderFlagPicture(dir.filePath("broken.svg")).isNull());
    EXPECT_TRUE(renderFlagPicture(dir.filePath("missing.svg")).isNull());
}

// More colours than a palette holds, with and without transparency: the PNG still keeps every
// pixel as drawn.
TEST(FlagPicture, WithManyColoursKeepsEveryPixel) {
    QTemporaryDir dir;
    for (const bool transparentCorner : {false, true}) {
        QImage picture(128, 96, QImage::Format_ARGB32);
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 128; ++x) picture.setPixel(x, y, qRgb(2 * x, 2 * y, (x * y) % 256));
        if (transparentCorner) picture.setPixel(0, 0, qRgba(10, 20, 30, 0));
        const QString path = dir.filePath(transparentCorner ? "clear.png" : "opaque.png");
        writeFlagPicture(picture, path);
        const QImage back(path, "PNG");
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(back.hasAlphaChannel(), transparentCorner);
        const QImage a = back.convertToFormat(QImage::Format_ARGB32);
        bool same = true;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 128; ++x)
                if (!(x == 0 && y == 0) && a.pixel(x, y) != picture.pixel(x, y)) same = false;
        EXPECT_TRUE(same) << (transparentCorner ? "with" : "without") << " transparency";
        EXPECT_EQ(qAlpha(a.pixel(0, 0)), transparentCorner ? 0 : 255);
    }
}

}  // namespace
}  // namespace atlas
