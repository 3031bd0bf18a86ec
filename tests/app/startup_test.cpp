#include "app/form1.h"
#include "app/mapimage.h"
#include "paint/palette.h"
#include "platform/captions.h"
#include "support/namedpipe.h"
#include "support/programfolder.h"

#include <QAction>
#include <QIcon>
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

TEST(StartUp, TheMainWindowShowsTheProgramsIcon)
{
    ProgramFolder folder;
    TForm1 form(folder.path());
    const QIcon icon = form.windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(48, 48), QSize(128, 128), QSize(256, 256)}));
    // The desktop's own icon, drawn once: the window shows the same picture.
    const QImage drawn(QStringLiteral(ORBELIA_SOURCE_DIR "/packaging/icons/orbelia-48.png"));
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(icon.pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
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
        EXPECT_EQ(NameFromMenuCaption(a->text()), QString::fromUtf8(i.caption)) << i.name;
        EXPECT_EQ(a->data().toInt(), i.tag) << i.name;
    }
    const QStringList menus = {"System", "Barva", "Mapy", "Regiony", "Pořadí", "Svět"};
    QStringList shown;
    for (QAction* a : form.menuBar()->actions())
        shown << NameFromMenuCaption(a->text());
    EXPECT_EQ(shown, menus);

    const auto palette = form.PaletteItems();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        EXPECT_EQ(palette[i]->objectName().toStdString(), Palette[i].component);
        EXPECT_EQ(NameFromMenuCaption(palette[i]->text()).toStdString(), Palette[i].caption);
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

TEST(StartUp, ZoomInStopsBeforeASidePasses16384Pixels)
{
    ProgramFolder folder;
    TForm1 form(folder.path());
    form.MapWidth = 4000;
    form.MapHeight = 100;
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&form, '+');
    // 4.0 gives 16000 pixels; 4.1 would give 16400.
    EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), QSize(16000, 400));
    EXPECT_NEAR(form.ZoomX, 4.0, 1e-9);
    EXPECT_NEAR(form.ZoomY, 4.0, 1e-9);
    QTest::keyClick(&form, '-');
    EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), QSize(15600, 390));

    form.MapWidth = 100;
    form.MapHeight = 8192;
    QTest::keyClick(&form, '*');
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&form, '+');
    EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), QSize(200, 16384)) << "exactly 16384 is allowed";
}

TEST(StartUp, TheBorderIsFixedBeforeAnyMapIsOpened)
{
    ProgramFolder folder;
    TForm1 form(folder.path());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QSize outer = form.size();
    EXPECT_EQ(form.minimumSize(), outer);
    EXPECT_EQ(form.maximumSize(), outer);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    form.resize(outer + QSize(200, 100));
    EXPECT_EQ(form.size(), outer);
    // The start picture's image fills the client area below the menu bar.
    EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), QSize(583, 423));
    EXPECT_EQ(form.Image1()->geometry(), QRect(QPoint(0, form.menuBar()->height()), QSize(583, 423)));
    EXPECT_EQ(outer, QSize(583, 423 + form.menuBar()->height()));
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

TEST(StartUp, AStartPictureThatIsAPipeCountsAsMissing)
{
    ProgramFolder folder;
    NamedPipe pipe(folder.file("Obrazek1.jpg"));
    folder.writeBmp("m.bmp", 4, 4);
    TForm1 form(folder.path());
    EXPECT_TRUE(form.MapBitmap().isNull());
    EXPECT_EQ(form.Mapy1->actions().size(), 1);
    EXPECT_FALSE(pipe.opened());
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
    // The guard timer dies with the form: left pending, it would fire in a later test's event
    // loop, write into this finished test's stack and end that loop.
    QTimer::singleShot(5000, &form, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
}

} // namespace
