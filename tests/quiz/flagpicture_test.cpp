// The flag a quiz shows: the larger picture beside the card's icon where there is one, else the
// icon cut to its flag and enlarged by whole pixels; and the quiz window showing it.
#include "quiz/quizfixture.h"

#include "quiz/flagpicture.h"
#include "support/casenames.h"

#include <QLabel>

using namespace quizfixture;

namespace {

struct PathCase {
    const char* what;
    const char* flag;
    const char* large;
};
std::ostream& operator<<(std::ostream& os, const PathCase& c) { return os << c.what; }

class LargeFlagPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(LargeFlagPaths, LieBesideTheCardsPictures)
{
    EXPECT_EQ(LargeFlagPath(QString::fromUtf8(GetParam().flag)), QString::fromUtf8(GetParam().large));
}

// Only the ending after the last dot changes, so "St. Helena.ico" keeps the dot inside its name.
// An empty path stays empty. The case names contain spaces, which gtest does not allow in test
// names, so they pass through CaseName.
INSTANTIATE_TEST_SUITE_P(
    Table, LargeFlagPaths,
    ::testing::Values(PathCase{"icon", "/p/vlajky/07 Evropa/Irsko.ico", "/p/vlajky/07 Evropa/Irsko.png"},
                      PathCase{"bitmap", "/p/vlajky/06 Polsko/Opolské vojvodství.bmp",
                               "/p/vlajky/06 Polsko/Opolské vojvodství.png"},
                      PathCase{"dots in the name", "/p/vlajky/m/St. Helena.ico", "/p/vlajky/m/St. Helena.png"},
                      PathCase{"no path", "", ""}),
    [](const auto& info) { return CaseName(info.param.what); });

// Any two pixels side by side differ, in red by the factor 7 and in blue by the chequered last
// term, so blurring or a shift by one pixel shows. Pixel (5, 5), for example, is red 35, green 65,
// blue 0.
QImage Stripes(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x + y) % 2 ? 255 : 0));
    return image;
}

struct SizeCase {
    const char* what;
    QSize in;
    QSize out;
};
std::ostream& operator<<(std::ostream& os, const SizeCase& c) { return os << c.what; }

class ShownFlags : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ShownFlags, AreLargeEnoughAndSharp)
{
    const SizeCase& c = GetParam();
    const QImage in = Stripes(c.in.width(), c.in.height());
    const QImage out = ShownFlag(in).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(out.size(), c.out);
    // Shrunk pictures are checked for size alone: 640 wide made 160 leaves a remainder of 160 and
    // skips the loop. A picture shown as it is has factor 1 and must match pixel for pixel.
    if (out.width() % in.width() == 0 && out.width() >= in.width()) {
        // Enlarged by whole pixels: every pixel a square of its colour, nothing blurred.
        const int factor = out.width() / in.width();
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                ASSERT_EQ(out.pixel(x, y), in.pixel(x / factor, y / factor)) << x << "," << y;
    }
}

// The enlarged sizes all fit the smallest whole factor that brings the width to 128 or the height
// to 80. For 32 x 24, three times gives 96 x 72 and reaches neither, four times gives 128 x 96. A
// single pixel needs 80 times.
INSTANTIATE_TEST_SUITE_P(
    Table, ShownFlags,
    ::testing::Values(SizeCase{"card icon four times", {32, 20}, {128, 80}},
                      SizeCase{"square flag", {20, 20}, {80, 80}},
                      SizeCase{"long flag", {32, 16}, {128, 64}},
                      SizeCase{"tall icon", {32, 24}, {128, 96}},
                      SizeCase{"larger picture as it is", {150, 100}, {150, 100}},
                      SizeCase{"wide enough already", {128, 10}, {128, 10}},
                      SizeCase{"too large made to fit", {640, 400}, {160, 100}},
                      SizeCase{"one pixel", {1, 1}, {80, 80}}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(ShownFlags, NothingForNoPicture)
{
    EXPECT_TRUE(ShownFlag(QImage()).isNull());
    EXPECT_TRUE(FlagSource(QString()).isNull());
    EXPECT_TRUE(FlagSource(QStringLiteral("/no/such/flag.ico")).isNull());
}

// The cards' icons are square: the flag a band across them, transparent above and below.
QImage Icon()
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the bands must be cleared explicitly. The flag fills
    // rows 6 to 25, leaving six transparent rows above and six below.
    icon.fill(Qt::transparent);
    const QImage flag = Stripes(32, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 32; ++x)
            icon.setPixel(x, 6 + y, flag.pixel(x, y));
    return icon;
}

// Opens the fixture's map and gives four of its regions an icon each. No larger pictures are made
// here, so a test that wants them adds them before it starts the quiz.
class QuizFlag : public ::testing::Test {
protected:
    void SetUp() override
    {
        map.open();
        ASSERT_TRUE(map.folder.mkdir(QStringLiteral("vlajky/Mapa")));
        for (const char* name : {"A", "C", "D", "T"}) {
            QImage icon = Icon();
            // Row 6 of the icon is the top row of the flag, so this marks the flag's first pixel
            // with the letter's code as red: 65 for A, 67 for C. Otherwise all four flags would be
            // alike and showing the wrong one would go unnoticed.
            icon.setPixel(0, 6, qRgb(name[0], 0, 0)); // a flag of each its own
            ASSERT_TRUE(icon.save(path(name, "ico"), "ICO"));
        }
    }
    QString path(const char* name, const char* suffix) const
    {
        return map.folder.file(QStringLiteral("vlajky/Mapa/%1.%2").arg(QLatin1String(name), QLatin1String(suffix)));
    }
    QuizMapFixture map;
};

TEST_F(QuizFlag, TheIconCutToItsFlagAndEnlargedByWholePixels)
{
    const QImage source = FlagSource(path("A", "ico")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(source.size(), QSize(32, 20)) << "the transparent bands cut off";
    // Compared away from the corner pixel that SetUp recoloured, so the plain stripes are the
    // right thing to expect.
    EXPECT_EQ(source.pixel(5, 5), Stripes(32, 20).pixel(5, 5));

    QuizSession* quiz = map.start(map.form->Poznejvlajku1);
    ASSERT_NE(quiz, nullptr);
    const QImage shown = quiz->window()->Image1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(128, 80));
    // The expected flag is looked up through the question, as the order of the questions is not
    // fixed by this test. Each shown pixel maps back by 4, the factor from 32 x 20 to 128 x 80.
    const QImage flag = FlagSource(quiz->question()->flag).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_EQ(shown.pixel(x, y), flag.pixel(x / 4, y / 4)) << x << "," << y;
    // A label smaller than its pixmap would cut the flag off.
    EXPECT_GE(quiz->window()->Image1->width(), 128);
    EXPECT_GE(quiz->window()->Image1->height(), 80);
}

TEST_F(QuizFlag, TheLargerPictureWhereThereIsOne)
{
    QImage large = Stripes(150, 100);
    for (const char* name : {"A", "C", "D", "T"}) {
        // The same image is reused, its corner pixel overwritten for each region before saving.
        large.setPixel(0, 0, qRgb(name[0], 1, 2));
        ASSERT_TRUE(large.save(path(name, "png"), "PNG"));
    }
    QuizSession* quiz = map.start(map.form->Poznejvlajku1);
    ASSERT_NE(quiz, nullptr);
    // Only regions with a picture are asked about, which makes four.
    ASSERT_EQ(quiz->questions().size(), 4u);
    const QImage shown = quiz->window()->Image1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = QImage(LargeFlagPath(quiz->question()->flag)).convertToFormat(QImage::Format_ARGB32);
    // At 150 x 100 the picture is shown unscaled, and PNG loses nothing, so the whole images can
    // be compared at once.
    EXPECT_EQ(shown, expected);
}

} // namespace
