// The open map's file as it was read: what draws on the map as opened takes its picture and its
// areas from there while the file holds the bytes they were made of, and reads the file anew
// the moment it holds others.
#include "app/mapfile.h"
#include "platform/colour.h"
#include "platform/errors.h"
#include "support/programfolder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <string>

namespace {

// Two silver areas parted by a white column.
QImage TwoAreas()
{
    // Nine columns with the white one at index 4 leave columns 0 to 3 and 5 to 8 silver, so the
    // numbering finds 2 areas.
    QImage image(9, 5, QImage::Format_RGB32);
    image.fill(0xC0C0C0);
    for (int y = 0; y < image.height(); ++y)
        image.setPixel(4, y, 0xFFFFFF);
    return image;
}

struct ChangeCase {
    const char* what;
    std::function<void(const ProgramFolder&)> change; // done to "Mapa.bmp" after it was read
    bool kept;                                          // the kept picture and areas serve
    int areas;                                          // as the file holds them now
    // 0 stands for the resolution the kept picture was read with.
    int dotsPerMeter;
};
// Googletest prints the parameter of a failed case through this; without it the struct would show
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const ChangeCase& c) { return os << c.what; }

class CurrentMapFileOf : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(CurrentMapFileOf, TakesTheKeptMapOnlyWhileTheFileHoldsItsBytes)
{
    const ChangeCase& c = GetParam();
    ProgramFolder folder;
    folder.writeImage(QStringLiteral("Mapa.bmp"), TwoAreas());
    const QString path = folder.file(QStringLiteral("Mapa.bmp"));
    MapFile kept = ReadMapFile(path);
    ASSERT_FALSE(kept.bitmap.isNull());
    EXPECT_EQ(kept.labels.width(), 0) << "numbered by the opening, not by the reading";
    // The test numbers the areas itself, as a map whose labels are still empty would be numbered
    // anew even with its file unchanged.
    kept.labels = AreaLabels(kept.bitmap);
    const int keptDotsPerMeter = kept.bitmap.image().dotsPerMeterX();

    c.change(folder);
    const MapFile now = CurrentMapFile(path, kept);
    EXPECT_EQ(now.labels.areaCount(), c.areas);
    EXPECT_EQ(now.bitmap.image().dotsPerMeterX(), c.dotsPerMeter ? c.dotsPerMeter : keptDotsPerMeter);
    // The row's address is compared, not its numbers: a fresh numbering of an equal picture gives
    // equal numbers in other memory, so only shared labels match.
    EXPECT_EQ(now.labels.row(0) == kept.labels.row(0), c.kept) << "the areas numbered once";
    // QImage copies share their pixels until one is written to, and constBits() never detaches, so
    // equal addresses mean one decoded picture.
    EXPECT_EQ(now.bitmap.image().constBits() == kept.bitmap.image().constBits(), c.kept) << "the picture decoded once";
    // Stops here on a mismatch, since the loop below asks the labels for every column of the
    // picture.
    ASSERT_EQ(now.labels.width(), now.bitmap.width());
    // The areas are whole columns, so one row crosses them all. Label 0 must fall on exactly the
    // pixels that aren't silver.
    for (int x = 0; x < now.bitmap.width(); ++x)
        EXPECT_EQ(now.labels.areaAt(x, 2) == 0, now.bitmap.pixel(x, 2) != colours::Silver) << "column " << x;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CurrentMapFileOf,
    ::testing::Values(
        ChangeCase{"none", [](const ProgramFolder&) {}, true, 2, 0},
        ChangeCase{"written_again_the_same",
                   [](const ProgramFolder& f) { f.writeImage(QStringLiteral("Mapa.bmp"), TwoAreas()); }, true, 2, 0},
        ChangeCase{"its_resolution_alone",
                   [](const ProgramFolder& f) {
                       QImage image = TwoAreas();
                       // The pixels stay equal and only the file's header differs, which shows
                       // that the bytes of the file decide, not the picture.
                       image.setDotsPerMeterX(2835);
                       image.setDotsPerMeterY(2835);
                       f.writeImage(QStringLiteral("Mapa.bmp"), image);
                   },
                   false, 2, 2835},
        ChangeCase{"a_further_line",
                   [](const ProgramFolder& f) {
                       QImage image = TwoAreas();
                       // Parts the right area, columns 5 to 8, into column 5 and columns 7 to 8: 3
                       // areas with the left one.
                       for (int y = 0; y < image.height(); ++y)
                           image.setPixel(6, y, 0xFFFFFF);
                       f.writeImage(QStringLiteral("Mapa.bmp"), image);
                   },
                   false, 3, 0}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.what); });

TEST(CurrentMapFile, ReadsAnotherMapOrAKeptMapNeverNumberedAnew)
{
    ProgramFolder folder;
    folder.writeImage(QStringLiteral("Mapa.bmp"), TwoAreas());
    // The same picture under another name, so only the path can tell the two maps apart.
    folder.writeImage(QStringLiteral("Jina.bmp"), TwoAreas());
    MapFile kept = ReadMapFile(folder.file(QStringLiteral("Mapa.bmp")));

    // The file is unchanged, but the kept labels are empty, so the areas have to be numbered in
    // this call.
    const MapFile unnumbered = CurrentMapFile(folder.file(QStringLiteral("Mapa.bmp")), kept);
    EXPECT_EQ(unnumbered.labels.areaCount(), 2);

    kept.labels = AreaLabels(kept.bitmap);
    const MapFile other = CurrentMapFile(folder.file(QStringLiteral("Jina.bmp")), kept);
    EXPECT_EQ(other.path, folder.file(QStringLiteral("Jina.bmp")));
    EXPECT_NE(other.labels.row(0), kept.labels.row(0));
    EXPECT_EQ(other.labels.areaCount(), 2);
}

TEST(CurrentMapFile, AFileGoneSinceTheOpeningIsAnError)
{
    ProgramFolder folder;
    folder.writeImage(QStringLiteral("Mapa.bmp"), TwoAreas());
    const QString path = folder.file(QStringLiteral("Mapa.bmp"));
    MapFile kept = ReadMapFile(path);
    // With its labels the kept map is complete, so the missing file is the one reason left to
    // fail.
    kept.labels = AreaLabels(kept.bitmap);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_THROW(CurrentMapFile(path, kept), FileError);
}

} // namespace
