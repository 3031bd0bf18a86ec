// The way back for painting left behind: a map left with painting (another map opened, the
// program ended) opens unpainted next time, and one "Zpět" gives the painting back exactly, one
// "Znovu" takes it away again; what is kept lies in the user's data folder, fits only the map it
// came from, and never costs the user a specified behaviour.
#include "paint/mapfixture.h"

#include "keep/keeper.h"
#include "paint/history.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>

using namespace paintfixture;

namespace {

// Two maps of four areas: "Mapa" (areas 0 and 1 with records, 2 and 3 without) and "Druha".
class WayBack : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(PaintingKeeper::DefaultFolder()).removeRecursively();
        folder.writeImage(QStringLiteral("Mapa.bmp"), AreasImage(4));
        folder.write(QStringLiteral("Mapa.csv"), Header + Row(1, "A", 0, 0) + Row(2, "B", 0, 1));
        folder.writeImage(QStringLiteral("Druha.bmp"), AreasImage(2));
        folder.write(QStringLiteral("Druha.csv"), Header + Row(1, "C", 0, 0));
        start();
    }
    void TearDown() override
    {
        QFile::remove(PaintingKeeper::DefaultFolder()); // where a test made it a file
        QDir(PaintingKeeper::DefaultFolder()).removeRecursively();
    }

    void start()
    {
        form = std::make_unique<TForm1>(folder.path());
        choose(QStringLiteral("Mapa"));
    }
    void choose(const QString& map)
    {
        for (QAction* a : form->Mapy1->actions())
            if (a->text() == map)
                form->Mapy1Click(a);
        ASSERT_EQ(form->MapBase, folder.file(map));
    }
    // Red on A, green on B and on area 2, which no record names.
    void paintSome()
    {
        form->Zelen1Click(form->erven1);
        press(0);
        form->Zelen1Click(form->Zelen1);
        press(1);
        press(2);
    }
    void press(int area) { form->Image1MouseDown(Qt::LeftButton, SeedOf(area).x(), SeedOf(area).y()); }
    QImage picture() { return form->MapBitmap().image().copy(); }
    QString keptFile() const { return PaintingKeeper().fileOf(QStringLiteral("Mapa")); }
    QLabel* note() { return form->findChild<QLabel*>(QStringLiteral("KeptNote")); }

    ProgramFolder folder;
    std::unique_ptr<TForm1> form;
    const QImage asOpened = AreasImage(4).convertToFormat(QImage::Format_RGB32);
};

TEST_F(WayBack, AnotherMapAndBackThenZpetGivesThePaintingBackAndZnovuTakesItAway)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    paintSome();
    const QImage painted = picture();
    choose(QStringLiteral("Druha"));
    choose(QStringLiteral("Mapa"));
    EXPECT_TRUE(picture() == asOpened) << "the map opens unpainted";
    ASSERT_NE(note(), nullptr);
    EXPECT_TRUE(note()->isVisible());
    EXPECT_TRUE(form->Image1()->grab().toImage().convertToFormat(QImage::Format_RGB32) == asOpened)
        << "the note lies over the map, not in it";
    EXPECT_EQ(note()->text(), QStringLiteral("Barvení z minula: Ctrl+Z je vrátí"));
    EXPECT_TRUE(form->Zpt1->isEnabled());

    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(picture() == painted) << "every pixel, the area without a record too";
    EXPECT_FALSE(form->Zpt1->isEnabled()) << "the oldest step of the history";
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(picture() == asOpened);
}

TEST_F(WayBack, ARestartInTheSameDataFolderGivesItBackToo)
{
    paintSome();
    const QImage painted = picture();
    form->close(); // the program ends
    form.reset();
    start();
    EXPECT_TRUE(picture() == asOpened);
    form->Zpt1->trigger();
    EXPECT_TRUE(picture() == painted);
    form->Znovu1->trigger();
    EXPECT_TRUE(picture() == asOpened);
}

TEST_F(WayBack, TheProgramFolderGetsNothingAndTheDataFolderOneFilePerMap)
{
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    paintSome();
    choose(QStringLiteral("Druha"));
    press(0);
    choose(QStringLiteral("Mapa"));
    press(3);
    choose(QStringLiteral("Druha"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(QDir(PaintingKeeper::DefaultFolder()).entryList(QDir::Files),
              (QStringList{QStringLiteral("Druha.barveni"), QStringLiteral("Mapa.barveni")}));
}

TEST_F(WayBack, AMapOpenedAndLeftWithoutZpetKeepsItsPainting)
{
    paintSome();
    const QImage painted = picture();
    choose(QStringLiteral("Druha"));
    choose(QStringLiteral("Mapa"));
    choose(QStringLiteral("Druha")); // left again, unpainted, without Ctrl+Z
    form->close();
    form.reset();
    start();
    form->Zpt1->trigger();
    EXPECT_TRUE(picture() == painted);
}

TEST_F(WayBack, APaintingEqualToTheColouringFileOrClearedIsNotKept)
{
    form->Zelen1Click(form->erven1);
    press(0);
    press(1); // only regions with a record: "Load" gives them back
    ModalCloser closer; // "Save" says where it saved
    form->Save1->trigger();
    choose(QStringLiteral("Druha"));
    EXPECT_FALSE(QFile::exists(keptFile())) << "Load gives it back as it is";

    choose(QStringLiteral("Mapa"));
    press(1);
    choose(QStringLiteral("Druha"));
    ASSERT_TRUE(QFile::exists(keptFile())) << "B on its own differs from the colouring file";

    QFile::remove(folder.file(QStringLiteral("Mapa.sav")));
    choose(QStringLiteral("Mapa"));
    press(0);
    press(0); // painted and cleared again: the map as opened
    choose(QStringLiteral("Druha"));
    EXPECT_FALSE(QFile::exists(keptFile())) << "nothing to lose, and the older painting is gone";
}

TEST_F(WayBack, APaintingOfAChangedMapIsDroppedWithANote)
{
    paintSome();
    choose(QStringLiteral("Druha"));
    QImage changed = asOpened;
    changed.setPixel(40, 11, 0x000000);
    folder.writeImage(QStringLiteral("Mapa.bmp"), changed);
    choose(QStringLiteral("Mapa"));
    EXPECT_FALSE(form->Zpt1->isEnabled());
    ASSERT_NE(note(), nullptr);
    EXPECT_TRUE(note()->text().contains(QStringLiteral("nehodí"))) << note()->text().toStdString();
    EXPECT_FALSE(QFile::exists(keptFile()));
}

struct UnreadableCase {
    const char* what;
    std::string bytes;
    const char* said;
};
std::ostream& operator<<(std::ostream& os, const UnreadableCase& c) { return os << c.what; }

class WayBackUnreadable : public WayBack, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(WayBackUnreadable, IsLeftUntouchedAndIgnoredWithANote)
{
    choose(QStringLiteral("Druha"));
    QDir().mkpath(PaintingKeeper::DefaultFolder());
    {
        QFile file(keptFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().bytes.data(), qint64(GetParam().bytes.size()));
    }
    choose(QStringLiteral("Mapa"));
    EXPECT_TRUE(picture() == asOpened);
    EXPECT_FALSE(form->Zpt1->isEnabled());
    ASSERT_NE(note(), nullptr);
    EXPECT_TRUE(note()->text().contains(QString::fromUtf8(GetParam().said))) << note()->text().toStdString();
    choose(QStringLiteral("Druha")); // left unpainted
    QFile file(keptFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WayBackUnreadable,
    ::testing::Values(UnreadableCase{"corrupt", "Orbelia: barvení z minula\nverze 1\nmapa x\n", "nelze přečíst"},
                      UnreadableCase{"newer", "Orbelia: barvení z minula\nverze 9\n", "novější verze"}),
    [](const auto& info) { return std::string(info.param.what); });

// A data folder that cannot be written is said once; the program goes on as it would without.
struct UnwritableCase {
    const char* what;
    bool folderIsAFile; // else the disk is full
};
std::ostream& operator<<(std::ostream& os, const UnwritableCase& c) { return os << c.what; }

class WayBackUnwritable : public WayBack, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(WayBackUnwritable, IsSaidOnceAndTheMapOpensAsItWould)
{
    const QString kept = PaintingKeeper::DefaultFolder();
    if (GetParam().folderIsAFile) {
        QDir().mkpath(QFileInfo(kept).path());
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ModalCloser closer;
    for (int round = 0; round < 2; ++round) {
        paintSome();
        {
            std::unique_ptr<FileSizeLimit> full;
            if (!GetParam().folderIsAFile)
                full = std::make_unique<FileSizeLimit>(16);
            choose(QStringLiteral("Druha"));
        }
        EXPECT_TRUE(form->MapBitmap().image() == AreasImage(2).convertToFormat(QImage::Format_RGB32));
        choose(QStringLiteral("Mapa"));
    }
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen()[0].name, QStringLiteral("KeepFailedBox"));
    EXPECT_TRUE(closer.seen()[0].text.startsWith(QStringLiteral("Barvení nelze uschovat pro příště.")));
    EXPECT_FALSE(QFile::exists(keptFile()));
}

INSTANTIATE_TEST_SUITE_P(Cases, WayBackUnwritable,
                         ::testing::Values(UnwritableCase{"folder_is_a_file", true}, UnwritableCase{"disk_full", false}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
