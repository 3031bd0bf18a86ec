#include "card/listform.h"
#include "platform/errors.h"
#include "rankfixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// What the ranking window showed while it was open, and what else opened instead.
struct Shown {
    bool window = false;
    QString caption;
    QStringList lines;
    int outerHeight = 0;
    bool modal = false;
    bool releaseOnClose = true;
    bool hourglass = true;
    QString errorReport;
};

TListForm* OpenRankingWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* list = qobject_cast<TListForm*>(w); list && list->isVisible())
            return list;
    return nullptr;
}

int LiveListWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<TListForm*>(w) != nullptr;
    return n;
}

// Runs `command` and closes the ranking window (or an error report) from a timer once it shows.
template <typename Command>
Shown WhileShown(Command command)
{
    Shown seen;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (TListForm* list = OpenRankingWindow()) {
            seen.window = true;
            seen.caption = list->windowTitle();
            seen.lines = list->lines();
            seen.outerHeight = list->outerHeight();
            seen.modal = list->isModal();
            seen.releaseOnClose = list->ReleaseOnClose;
            seen.hourglass = QApplication::overrideCursor() != nullptr;
            list->close();
        } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen.errorReport = box->text();
            box->close();
        }
    });
    timer.start();
    command();
    timer.stop();
    return seen;
}

QAction* MapItem(TForm1& form, const QString& caption)
{
    for (QAction* a : form.Mapy1->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

// Writes a map (table and bitmap) into `folderPath` and opens it in a new main window, as the
// menu "Mapy" does; the map list is built when the window is created.
std::unique_ptr<TForm1> OpenMap(const QString& folderPath, const QString& map, const std::vector<Region>& regions)
{
    QFile csv(folderPath + map + ".csv");
    EXPECT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(QByteArray::fromStdString(RegionTable(regions)));
    csv.close();
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(0xC0C0C0);
    EXPECT_TRUE(image.save(folderPath + map + ".bmp", "BMP"));
    auto form = std::make_unique<TForm1>(folderPath);
    QAction* item = MapItem(*form, map);
    EXPECT_NE(item, nullptr) << map.toStdString();
    if (item)
        form->Mapy1Click(item);
    EXPECT_EQ(form->MapBase, folderPath + map);
    return form;
}

class RankingCommandTest : public RankingFixture {
protected:
    void openMap(const QString& map, const std::vector<Region>& regions) { form = OpenMap(folder.path(), map, regions); }

    // After a ranking the map's own table is read again.
    void expectOpenMapRead(TForm1& f, const QString& map, const char* firstRegion, int count)
    {
        EXPECT_EQ(f.MapBase, f.ProgramFolder() + map);
        // A click acts on the open map: its region is painted or cleared.
        const TColor before = f.MapBitmap().pixel(1, 1);
        f.Image1MouseDown(Qt::LeftButton, 1, 1);
        EXPECT_NE(f.MapBitmap().pixel(1, 1), before);
        EXPECT_EQ(f.CSV_Pocet(), count);
        f.CurrentRecord = 1;
        EXPECT_EQ(FromCp1250(f.CSV_Pole("Nazev")), QString::fromUtf8(firstRegion));
    }
};

TEST_F(RankingCommandTest, ShowsTheOrderedLinesModallyAndPutsTheOpenMapBack)
{
    table("10 Asie", {Region{.name = "Japonsko", .net = ".jp"}, Region{.name = "Nula", .net = ""}});
    openMap("07 Evropa", {Region{.name = "Česko", .rozloha = "78866", .net = ".cz"},
                          Region{.name = "Rakousko", .rozloha = "83879", .net = ".at"},
                          Region{.name = "Morava", .patri = "1", .rozloha = "22000", .net = ".mo"}});

    const Shown area = WhileShown([&] { form->Rozloha1->trigger(); });
    ASSERT_TRUE(area.window);
    EXPECT_EQ(area.caption, QString::fromUtf8("Pořadí podle rozlohy"));
    EXPECT_EQ(area.lines, (QStringList{"1. Rakousko (83 879)", QString::fromUtf8("2. Česko (78 866)")}));
    EXPECT_EQ(area.outerHeight, 70);
    EXPECT_TRUE(area.modal);
    EXPECT_FALSE(area.releaseOnClose);
    EXPECT_FALSE(area.hourglass) << "the cursor is put back before the window shows";
    EXPECT_EQ(LiveListWindows(), 0) << "destroyed once closed";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    expectOpenMapRead(*form, "07 Evropa", "Česko", 3);

    const Shown domains = WhileShown([&] { form->internetovdomny1->trigger(); });
    ASSERT_TRUE(domains.window);
    EXPECT_EQ(domains.caption, QString::fromUtf8("Internetové koncovky"));
    EXPECT_EQ(domains.lines, (QStringList{"  Nula", ".at  Rakousko", QString::fromUtf8(".cz  Česko"),
                                          ".jp  Japonsko", ".mo  Morava"}));
    EXPECT_EQ(domains.outerHeight, 122);
    expectOpenMapRead(*form, "07 Evropa", "Česko", 3);
    EXPECT_EQ(form->CurrentRecord, 1);
}

TEST_F(RankingCommandTest, YearCaptionOfCityMapsNamesFirstMentions)
{
    const std::vector<Region> regions = {Region{.name = "Poruba", .rok = "1377"},
                                         Region{.name = "Hrabová", .rok = "-5"}};
    openMap("01 Ostrava", regions);
    const Shown city = WhileShown([&] { form->podlevzniku1->trigger(); });
    EXPECT_EQ(city.caption, QString::fromUtf8("První zmínka"));
    EXPECT_EQ(city.lines, (QStringList{QString::fromUtf8("1. Hrabová (5 př.n.l.)"), "2. Poruba (1377)"}));

    // A folder named "01" does not make its maps city maps.
    ASSERT_TRUE(folder.mkdir("01"));
    auto inFolder01 = OpenMap(folder.file("01/"), "03 Kraje", regions);
    const Shown other = WhileShown([&] { inFolder01->podlevzniku1->trigger(); });
    EXPECT_EQ(other.caption, QString::fromUtf8("Vznik státu"));
}

TEST_F(RankingCommandTest, AnEmptyRankingOpensAnEmptyLowWindow)
{
    openMap("07 Evropa", {Region{.name = "Česko", .rok = "0"}});
    const Shown shown = WhileShown([&] { form->podlevzniku1->trigger(); });
    ASSERT_TRUE(shown.window);
    EXPECT_TRUE(shown.lines.isEmpty());
    EXPECT_EQ(shown.outerHeight, 35);
}

TEST_F(RankingCommandTest, ALongProgramPathIsPutBackWhole)
{
    // A folder path far beyond 255 characters.
    QString relative;
    for (char c : {'a', 'b', 'c'})
        relative += QString(100, QLatin1Char(c)) + "/";
    ASSERT_TRUE(folder.mkdir(relative));
    auto deep = OpenMap(folder.file(relative), "08 Afrika", {Region{.name = "Egypt", .rozloha = "1001450"}});
    ASSERT_GT(deep->MapBase.size(), 300);
    const Shown shown = WhileShown([&] { deep->podlerozlohy1->trigger(); });
    EXPECT_EQ(shown.lines, QStringList{"1. Egypt (1 001 450)"});
    expectOpenMapRead(*deep, "08 Afrika", "Egypt", 1);
}

class RankingFailureTest : public RankingCommandTest {
protected:
    void SetUp() override
    {
        RankingCommandTest::SetUp();
        openMap("07 Evropa", {Region{.name = "Česko", .rozloha = "78866"}});
        // A world table that exists but cannot be read: its bytes give an input/output error.
        ASSERT_TRUE(QFile::link("/proc/self/mem", folder.file("08 Vadna.csv")));
    }
};

TEST_F(RankingFailureTest, RestoresTheOpenMapAndTheCursor)
{
    EXPECT_THROW(form->podleClick(form->podlerozlohy1), FileError);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(LiveListWindows(), 0);
    expectOpenMapRead(*form, "07 Evropa", "Česko", 1);
}

TEST_F(RankingFailureTest, ReportsTheErrorAndTheNextRankingWorks)
{
    const Shown failed = WhileShown([&] { form->podlerozlohy1->trigger(); });
    EXPECT_FALSE(failed.window);
    EXPECT_TRUE(failed.errorReport.contains("08 Vadna.csv")) << failed.errorReport.toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const Shown next = WhileShown([&] { form->Rozloha1->trigger(); });
    EXPECT_EQ(next.lines, QStringList{QString::fromUtf8("1. Česko (78 866)")});
    expectOpenMapRead(*form, "07 Evropa", "Česko", 1);
}

} // namespace
