#include "app/form1.h"
#include "paint/palette.h"
#include "support/programfolder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QStringList Captions(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        out << a->text();
    return out;
}

TEST(StartUp, ListsEveryBmpEntrySortedIgnoringCase)
{
    ProgramFolder folder;
    folder.writeBmp("b.bmp", 4, 4);
    folder.writeBmp("A.bmp", 4, 4);
    folder.writeBmp("c.bmp", 4, 4);
    folder.writeBmp(".x.bmp", 4, 4); // hidden
    ASSERT_TRUE(folder.mkdir("y.bmp"));
    folder.write("d.BMP", "not listed: another case");
    folder.write("e.csv", "");
    TForm1 form(folder.path());
    EXPECT_EQ(Captions(form.Mapy1), (QStringList{".x", "A", "b", "c", "y"}));
    for (QAction* a : form.Mapy1->actions())
        EXPECT_EQ(a->data().toInt(), 1);
}

TEST(StartUp, MenusColourAndStateAtStart)
{
    ProgramFolder folder;
    TForm1 form(folder.path());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Orbelia"));
    EXPECT_TRUE(form.Mapy1->actions().isEmpty());
    for (QMenu* hidden : {form.System1, form.Barva1, form.SttyRegiony1, form.Poad1, form.Svt1})
        EXPECT_FALSE(hidden->menuAction()->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(form.Mapy1->menuAction()->isVisible());
    EXPECT_EQ(form.CurrentColor, 0x008000u);
    EXPECT_EQ(form.CurrentRecord, 0);
    EXPECT_EQ(form.MapWidth, 583);
    EXPECT_EQ(form.MapHeight, 423);
    EXPECT_TRUE(form.MapBase.isEmpty());
    EXPECT_EQ(form.Image1Tag(), 0);
    EXPECT_EQ(form.pos(), QPoint(8, 50));
    EXPECT_TRUE(form.Zelen1->isChecked());
}

TEST(StartUp, MenuBarItemsCarryNamesCaptionsAndTags)
{
    ProgramFolder folder;
    TForm1 form(folder.path());
    struct Item {
        const char* name;
        const char* caption;
        int tag;
    } items[] = {
        {"Reset1", "Reset", 0},
        {"Load1", "Load", 0},
        {"Save1", "Save", 0},
        {"Souetrozlohy1", "Součet rozlohy", 0},
        {"Souetobyvatel1", "Součet obyvatel", 0},
        {"Rozloha1", "podle rozlohy", 11},
        {"Obyvatel1", "podle obyvatel", 12},
        {"podlehustoty1", "podle hustoty", 13},
        {"podlevzniku1", "podle vzniku", 14},
        {"podleHDPobyv1", "podle HDP/obyv.", 15},
        {"podleHNP1", "podle HNP v US$", 16},
        {"podleHNPvK1", "podle HNP v Kč", 17},
        {"podlerozlohy1", "podle rozlohy", 21},
        {"podleobyvatel1", "podle obyvatel", 22},
        {"podlehustoty2", "podle hustoty", 23},
        {"podlevzniku2", "podle vzniku", 24},
        {"podleHDPobyv2", "podle HDP/obyv.", 25},
        {"podleHNP2", "podle HNP v US$", 26},
        {"podleHNPvK2", "podle HNP v Kč", 27},
        {"pehledtelpedvoleb1", "telefonní předvolby", 28},
        {"internetovdomny1", "internetové domény", 29},
    };
    for (const Item& i : items) {
        auto* a = form.findChild<QAction*>(QLatin1String(i.name));
        ASSERT_NE(a, nullptr) << i.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(i.caption)) << i.name;
        EXPECT_EQ(a->data().toInt(), i.tag) << i.name;
    }
    const QStringList menus = {"System", "Barva", "Mapy", "Regiony", "Pořadí", "Svět"};
    QStringList shown;
    for (QAction* a : form.menuBar()->actions())
        shown << a->text();
    EXPECT_EQ(shown, menus);

    const auto palette = form.PaletteItems();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        EXPECT_EQ(palette[i]->objectName().toStdString(), Palette[i].component);
        EXPECT_EQ(palette[i]->text().toStdString(), Palette[i].caption);
        EXPECT_EQ(palette[i]->data().toInt(), Palette[i].tag);
        EXPECT_EQ(palette[i]->isVisible(), Palette[i].shown == PaletteEntry::Shown::Always);
    }
}

TEST(StartUp, ZoomKeysResizeTheClientArea)
{
    ProgramFolder folder;
    TForm1 form(folder.path());
    QTest::keyClick(&form, '+');
    EXPECT_EQ(form.ClientWidth(), 641);
    EXPECT_EQ(form.ClientHeight(), 465);

    form.MapWidth = 500;
    form.MapHeight = 400;
    QTest::keyClick(&form, '*');
    EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), QSize(500, 400));
    QTest::keyClick(&form, '+');
    EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), QSize(550, 440));
    QTest::keyClick(&form, '+');
    EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), QSize(600, 480));
    QTest::keyClick(&form, 'a');
    EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), QSize(600, 480));
    QTest::keyClick(&form, '*');
    EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), QSize(500, 400));
    EXPECT_EQ(form.ZoomX, 1.0);
}

TEST(StartUp, ZoomOutStopsAboveNothing)
{
    ProgramFolder folder;
    TForm1 form(folder.path());
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(&form, '-');
    EXPECT_GT(form.ZoomX, 0.05);
    EXPECT_GT(form.ClientWidth(), 0);
    EXPECT_GT(form.ClientHeight(), 0);
}

TEST(StartUp, ABrokenStartPictureLeavesAPlainClientArea)
{
    ProgramFolder folder;
    folder.write("Obrazek1.jpg", "\xFF\xD8\xFF garbage");
    folder.writeBmp("m.bmp", 4, 4);
    TForm1 form(folder.path());
    EXPECT_TRUE(form.MapBitmap().isNull());
    EXPECT_EQ(form.Mapy1->actions().size(), 1);
}

TEST(StartUp, WindowsTenIsReadFromTheProductName)
{
    EXPECT_TRUE(ProductNameIsWin10(QStringLiteral("Windows 10 Pro")));
    EXPECT_FALSE(ProductNameIsWin10(QStringLiteral("Windows 11 Pro")));
    EXPECT_FALSE(ProductNameIsWin10(QStringLiteral("windows 10")));
    EXPECT_FALSE(ProductNameIsWin10(QString()));
}

} // namespace

namespace {

TEST(StartUp, ClosingTheMainWindowEndsTheProgramWhateverElseIsOpen)
{
    ProgramFolder folder;
    TForm1 form(folder.path());
    form.show();
    QWidget other; // a window that would keep a plain Qt program alive
    other.setWindowTitle(QStringLiteral("Informace"));
    other.show();
    bool timedOut = false;
    QTimer::singleShot(0, &form, [&] { form.close(); });
    // Bound to the window, the guard dies with the test: left pending, it would end whatever
    // event loop runs five seconds later, in another test, and write to this test's dead stack.
    QTimer::singleShot(5000, &form, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
}

} // namespace
