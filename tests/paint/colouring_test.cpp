#include "paint/mapfixture.h"

#include "paint/colouring.h"
#include "platform/files.h"
#include "support/readonlyfolder.h"
#include "support/userfolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <optional>
#include <ostream>
#include <sys/resource.h>

using namespace paintfixture;

namespace {

// Records 1 to 5 on areas 0 to 4, and record 6 without an area of its own.
const std::string FiveRows =
    Row(1, "A", 0, 0) + Row(2, "B", 0, 1) + Row(3, "C", 0, 2) + Row(4, "D", 0, 3) + Row(5, "E", 0, 4);

class ColouringFile : public ::testing::Test {
protected:
    void SetUp() override { map.open(5, FiveRows); }
    QString savPath() const { return map.folder.file(QStringLiteral("Mapa.sav")); }
    std::string savBytes() const { return ReadFileBytes(savPath()); }
    void save() { map.form->Save1->trigger(); }
    void load() { map.form->Load1->trigger(); }
    void reset() { map.form->Reset1->trigger(); }

    PaintMap map;
    ModalCloser closer;
};

TEST_F(ColouringFile, SavesTheSeedColoursInRecordOrderWithCrLf)
{
    map.paint(1, Red);
    map.paint(3, DarkGreen);
    save();
    EXPECT_EQ(savBytes(), "Klic;Barva\r\n2;255\r\n4;32768\r\n");
    EXPECT_EQ(map.form->CurrentRecord, 5);

    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen()[0].title, QStringLiteral("Informace"));
    EXPECT_EQ(closer.seen()[0].text,
              QStringLiteral("Vybarvení uloženo do souboru \r\n") + QDir::toNativeSeparators(savPath()));

    save();
    EXPECT_EQ(savBytes(), "Klic;Barva\r\n2;255\r\n4;32768\r\n") << "saving again overwrites with the same";
}

TEST_F(ColouringFile, WhiteIsSavedSilverAndOutsideAreNot)
{
    map.folder.write(QStringLiteral("Mapa.csv"),
                     Header + Row(1, "A", 0, 0) + "2;Hranice;0;0;0\r\n" + Row(3, "Bez plochy", 1, -1));
    map.paint(0, 0x00FFFF);
    save();
    EXPECT_EQ(savBytes(), "Klic;Barva\r\n1;65535\r\n2;16777215\r\n");
}

TEST_F(ColouringFile, WithoutATableTheFileHasTheHeaderAlone)
{
    QFile::remove(map.folder.file(QStringLiteral("Mapa.csv")));
    map.paint(0, Red);
    save();
    EXPECT_EQ(savBytes(), "Klic;Barva\r\n");
    EXPECT_EQ(closer.seen().size(), 1u);
}

TEST_F(ColouringFile, ResetThenLoadRestoresAndLoadingAgainClears)
{
    map.paint(1, Red);
    map.paint(3, DarkGreen);
    save();
    map.form->Zelen1Click(map.form->lut1); // yellow, checked
    reset();
    ASSERT_EQ(map.colours(5), std::vector<TColor>(5, colours::Silver));

    map.form->CurrentRecord = 3;
    load();
    EXPECT_TRUE(map.wholeArea(1, Red));
    EXPECT_TRUE(map.wholeArea(3, DarkGreen));
    EXPECT_EQ(map.colours(5), (std::vector<TColor>{colours::Silver, Red, colours::Silver, DarkGreen, colours::Silver}));
    EXPECT_EQ(map.form->CurrentColor, 0x00FFFFu);
    EXPECT_TRUE(map.form->lut1->isChecked());
    EXPECT_FALSE(map.form->Zelen1->isChecked());
    EXPECT_EQ(map.form->CurrentRecord, 0);

    load();
    EXPECT_EQ(map.colours(5), std::vector<TColor>(5, colours::Silver));
    EXPECT_EQ(closer.seen().size(), 1u) << "a load shows nothing";
}

TEST_F(ColouringFile, LoadOnlyTogglesUnpaintedAndTheSavedColour)
{
    map.folder.write(QStringLiteral("Mapa.sav"), "Klic;Barva\r\n2;255\r\n4;32768\n");
    map.paint(1, DarkGreen);
    load();
    EXPECT_EQ(map.colourOf(1), DarkGreen);
    EXPECT_EQ(map.colourOf(3), DarkGreen);
}

TEST_F(ColouringFile, TheFirstLineIsSkippedUnread)
{
    map.folder.write(QStringLiteral("Mapa.sav"), "2;255\r\n4;32768\r\n");
    load();
    EXPECT_EQ(map.colourOf(1), colours::Silver);
    EXPECT_EQ(map.colourOf(3), DarkGreen);
}

TEST_F(ColouringFile, ColoursNoPixelCanHaveAreSkipped)
{
    // Silver is a colour: painting silver on silver changes nothing. -4144960 is silver with the
    // top byte set, no colour at all.
    map.folder.write(QStringLiteral("Mapa.sav"), "Klic;Barva\r\n1;12632256\r\n1;-4144960\r\n2;16777216\r\n3;255\r\n");
    load();
    EXPECT_EQ(map.colours(5), (std::vector<TColor>{colours::Silver, colours::Silver, Red, colours::Silver, colours::Silver}));
    EXPECT_FALSE(map.markerAnywhere());
}

TEST_F(ColouringFile, MarkerAndWhiteLinesLeaveTheMapWhole)
{
    // White is what Save writes for a seed point on a border; the marker colour no save writes.
    map.folder.write(QStringLiteral("Mapa.sav"), "Klic;Barva\r\n1;8421504\r\n3;16777215\r\n4;255\r\n");
    load();
    EXPECT_FALSE(map.markerAnywhere());
    EXPECT_TRUE(map.wholeArea(0, colours::Silver));
    EXPECT_TRUE(map.wholeArea(2, colours::Silver));
    EXPECT_TRUE(map.wholeArea(3, Red));
    for (const QPoint border : {QPoint(0, 0), QPoint(11, 5), QPoint(33, 5), QPoint(5, 11)})
        EXPECT_EQ(map.bitmap().pixel(border.x(), border.y()), colours::White) << border.x() << "," << border.y();

    // A press then finds the region pressed.
    map.press(Qt::LeftButton, 1);
    EXPECT_EQ(map.form->CurrentRecord, 2);
    EXPECT_TRUE(map.wholeArea(1, DarkGreen));
    EXPECT_TRUE(map.wholeArea(0, colours::Silver));
}

TEST_F(ColouringFile, NoFileNothingHappens)
{
    map.form->CurrentRecord = 2;
    load();
    EXPECT_EQ(map.form->CurrentRecord, 2);
    EXPECT_TRUE(closer.seen().empty());
}

TEST_F(ColouringFile, AFailedLoadSetsColourAndCursorBack)
{
    map.folder.write(QStringLiteral("Mapa.sav"), "Klic;Barva\r\n2;255\r\n");
    map.form->CurrentRecord = 4;
    {
        UnreadableTable unreadable(map);
        load();
    }
    EXPECT_EQ(closer.errorReports(), 1);
    EXPECT_EQ(map.form->CurrentColor, DarkGreen);
    EXPECT_EQ(map.form->CurrentRecord, 0);
}

// Where neither the program folder nor the user's data folder takes the colouring, the save ends
// with the error report, and each colouring saved before stays as it was.
TEST_F(ColouringFile, ASaveIntoAReadOnlyFolderKeepsTheOldFile)
{
    const TemporaryUserFolders user;
    map.paint(1, Red);
    save();
    const std::string old = savBytes();
    map.paint(2, DarkGreen);
    const QString own = user.data() + QStringLiteral("/Mapa.sav");
    std::string ownBefore;
    {
        ReadOnlyFolder readOnly(map.folder.path());
        if (readOnly.writable())
            GTEST_SKIP() << "this user can write into any folder";
        save(); // the user's own colouring
        ownBefore = ReadFileBytes(own);
        map.paint(3, Red);
        ReadOnlyFolder dataReadOnly(user.data());
        save();
    }
    EXPECT_EQ(savBytes(), old);
    EXPECT_EQ(ReadFileBytes(own), ownBefore);
    ASSERT_EQ(closer.seen().size(), 3u);
    EXPECT_EQ(closer.seen()[2].name, QStringLiteral("ErrorReport")) << "an error, and no success box";
}

// A write that fails halfway (a full disk, a file size limit) must not cost the old colouring.
TEST_F(ColouringFile, ASaveThatFailsWhileWritingKeepsTheOldFile)
{
    map.paint(1, Red);
    save();
    const std::string old = savBytes();
    map.paint(2, DarkGreen);
    {
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 4;
        setrlimit(RLIMIT_FSIZE, &small);
        save();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }
    EXPECT_EQ(savBytes(), old);
    ASSERT_EQ(closer.seen().size(), 2u);
    EXPECT_EQ(closer.seen()[1].name, QStringLiteral("ErrorReport"));
    QDir dir(map.folder.path());
    EXPECT_EQ(dir.entryList(QStringList{QStringLiteral("Mapa.sav*")}, QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file left behind";
}

// The program installed for every user: its folder is not the user's to write, so the colouring
// is the user's own, in the data folder.
class ReadOnlyProgramFolder : public ColouringFile {
protected:
    void TearDown() override { readOnly.reset(); }
    // Call once the program folder holds what the case needs.
    bool makeReadOnly()
    {
        readOnly.emplace(map.folder.path());
        return !readOnly->writable();
    }
    QString ownPath() const { return user.data() + QStringLiteral("/Mapa.sav"); }
    std::string ownBytes() const { return ReadFileBytes(ownPath()); }

    TemporaryUserFolders user;
    std::optional<ReadOnlyFolder> readOnly;
};

constexpr const char* AnyFolderWritable = "this user can write into any folder (root without the right to make one immutable)";

TEST_F(ReadOnlyProgramFolder, SaveWritesTheUsersOwnFileAndNamesIt)
{
    if (!makeReadOnly())
        GTEST_SKIP() << AnyFolderWritable;
    map.paint(1, Red);
    map.paint(3, DarkGreen);
    save();
    EXPECT_EQ(ownBytes(), "Klic;Barva\r\n2;255\r\n4;32768\r\n") << "the data folder is made when missing";
    EXPECT_FALSE(QFile::exists(savPath()));
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen()[0].name, QStringLiteral("SavedBox"));
    EXPECT_EQ(closer.seen()[0].text,
              QStringLiteral("Vybarvení uloženo do souboru \r\n") + QDir::toNativeSeparators(ownPath()));
    EXPECT_EQ(::ColouringFile(map.form->MapBase), ownPath()) << "the map's colouring is now the user's";

    reset();
    load();
    EXPECT_EQ(map.colours(5), (std::vector<TColor>{colours::Silver, Red, colours::Silver, DarkGreen, colours::Silver}));
}

TEST_F(ReadOnlyProgramFolder, LoadPrefersTheUsersOwnFileToTheOneBeside)
{
    map.folder.write(QStringLiteral("Mapa.sav"), "Klic;Barva\r\n2;255\r\n");
    ASSERT_TRUE(QDir().mkpath(user.data()));
    QFile own(ownPath());
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("Klic;Barva\r\n4;32768\r\n");
    own.close();
    if (!makeReadOnly())
        GTEST_SKIP() << AnyFolderWritable;
    load();
    EXPECT_EQ(map.colours(5), (std::vector<TColor>{colours::Silver, colours::Silver, colours::Silver, DarkGreen, colours::Silver}));
    EXPECT_TRUE(closer.seen().empty());
}

TEST_F(ReadOnlyProgramFolder, WithoutItsOwnFileLoadReadsTheOneBesideAndSaveLeavesThatOneAlone)
{
    map.folder.write(QStringLiteral("Mapa.sav"), "Klic;Barva\r\n2;255\r\n");
    if (!makeReadOnly())
        GTEST_SKIP() << AnyFolderWritable;
    load();
    EXPECT_EQ(map.colourOf(1), Red);
    map.paint(4, DarkGreen);
    save();
    EXPECT_EQ(ownBytes(), "Klic;Barva\r\n2;255\r\n5;32768\r\n");
    EXPECT_EQ(savBytes(), "Klic;Barva\r\n2;255\r\n");
}

// A program folder the user may write keeps everything beside the maps, whatever the data folder
// holds.
TEST_F(ColouringFile, AWritableProgramFolderPassesOverTheDataFolder)
{
    const TemporaryUserFolders user;
    ASSERT_TRUE(QDir().mkpath(user.data()));
    const QString own = user.data() + QStringLiteral("/Mapa.sav");
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Klic;Barva\r\n4;32768\r\n");
    file.close();
    map.folder.write(QStringLiteral("Mapa.sav"), "Klic;Barva\r\n2;255\r\n");

    load();
    EXPECT_EQ(map.colours(5), (std::vector<TColor>{colours::Silver, Red, colours::Silver, colours::Silver, colours::Silver}));
    map.paint(0, Red);
    save();
    EXPECT_EQ(savBytes(), "Klic;Barva\r\n1;255\r\n2;255\r\n");
    EXPECT_EQ(ReadFileBytes(own), "Klic;Barva\r\n4;32768\r\n");
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen()[0].text,
              QStringLiteral("Vybarvení uloženo do souboru \r\n") + QDir::toNativeSeparators(savPath()));
    EXPECT_EQ(::ColouringFile(map.form->MapBase), savPath());
}

// The rule, for a program folder known to be read-only or not: which file each use takes.
struct PlaceCase {
    const char* what;
    bool readOnly;
    bool ownExists;
    ColouringUse use;
    bool own; // the user's own file, else the one beside the map
};
std::ostream& operator<<(std::ostream& os, const PlaceCase& c) { return os << c.what; }

class ColouringPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ColouringPlace, IsTheUsersOwnOnlyForAReadOnlyProgramFolder)
{
    const TemporaryUserFolders user;
    const QString mapBase = QStringLiteral("/usr/lib/orbelia/07 Evropa");
    const QString own = user.data() + QStringLiteral("/07 Evropa.sav");
    if (GetParam().ownExists) {
        ASSERT_TRUE(QDir().mkpath(user.data()));
        QFile file(own);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(::ColouringFile(mapBase, GetParam().readOnly, GetParam().use),
              GetParam().own ? own : mapBase + QStringLiteral(".sav"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColouringPlace,
    ::testing::Values(PlaceCase{"writable_load", false, true, ColouringUse::Load, false},
                      PlaceCase{"writable_save", false, true, ColouringUse::Save, false},
                      PlaceCase{"read_only_load_without_own", true, false, ColouringUse::Load, false},
                      PlaceCase{"read_only_load_with_own", true, true, ColouringUse::Load, true},
                      PlaceCase{"read_only_save_without_own", true, false, ColouringUse::Save, true},
                      PlaceCase{"read_only_save_with_own", true, true, ColouringUse::Save, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(FolderReadOnly, OnlyAnExistingFolderThisUserCannotWrite)
{
    const QTemporaryDir folder;
    EXPECT_FALSE(FolderReadOnly(folder.path()));
    EXPECT_FALSE(FolderReadOnly(folder.filePath(QStringLiteral("gone"))));
    ReadOnlyFolder readOnly(folder.path());
    if (readOnly.writable())
        GTEST_SKIP() << "this user can write into any folder";
    EXPECT_TRUE(FolderReadOnly(folder.path()));
}

TEST(ColouringLines, ReadByTheIntegerRule)
{
    const std::string content = "Klic;Barva\r\n"
                                "12;32768\r\n"
                                "255\r\n"        // no ";": all colour, record 0
                                "\r\n"           // empty: record 0, colour 0
                                " 7;$FF\r\n"     // hexadecimal colour
                                "3;12 km\r\n"    // digits before the first other character
                                "4;16777215\r\n" // white: never painted with, skipped
                                "5;16777216\r\n" // beyond every colour: skipped
                                "6;-1\n"
                                "9;8421504\r\n"  // the marker colour: skipped
                                "10;$808080\r\n" // the same, in hexadecimal
                                "8;1;2";        // the colour is everything after the first ";"
    const std::vector<SavedColour> expected{{12, 32768}, {0, 255}, {0, 0}, {7, 255}, {3, 12}, {8, 1}};
    EXPECT_EQ(ReadColouring(content), expected);
    EXPECT_TRUE(ReadColouring("").empty());
    EXPECT_TRUE(ReadColouring("Klic;Barva").empty());
}

} // namespace
