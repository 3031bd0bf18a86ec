#include "paint/mapfixture.h"

#include "paint/colouring.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>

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

// A folder that no one may write into, not even a privileged user (who passes over permission
// bits, but not over the immutable flag).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : m_path(QFile::encodeName(path))
    {
        ::chmod(m_path.constData(), 0555);
        if (writable()) {
            const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags |= FS_IMMUTABLE_FL;
                m_immutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
            }
            if (fd >= 0)
                ::close(fd);
        }
    }
    ~ReadOnlyFolder()
    {
        if (m_immutable) {
            const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0)
                ::close(fd);
        }
        ::chmod(m_path.constData(), 0755);
    }
    bool writable() const
    {
        const QByteArray probe = m_path + "/.probe";
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
        ::unlink(probe.constData());
        return true;
    }

private:
    QByteArray m_path;
    bool m_immutable = false;
};

TEST_F(ColouringFile, ASaveIntoAReadOnlyFolderKeepsTheOldFile)
{
    map.paint(1, Red);
    save();
    const std::string old = savBytes();
    map.paint(2, DarkGreen);
    {
        ReadOnlyFolder readOnly(map.folder.path());
        if (readOnly.writable())
            GTEST_SKIP() << "this user can write into any folder";
        save();
    }
    EXPECT_EQ(savBytes(), old);
    ASSERT_EQ(closer.seen().size(), 2u);
    EXPECT_EQ(closer.seen()[1].name, QStringLiteral("ErrorReport")) << "an error, and no success box";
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
