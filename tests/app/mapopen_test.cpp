#include "app/families.h"
#include "app/form1.h"
#include "platform/captions.h"
#include "platform/errors.h"
#include "support/namedpipe.h"
#include "support/programfolder.h"
#include "support/casenames.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QAction* MapItem(TForm1& form, const QString& caption)
{
    for (QAction* a : form.Mapy1->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

QStringList RegionCaptions(TForm1& form)
{
    QStringList out;
    for (QAction* a : form.SttyRegiony1->actions())
        out << a->text();
    return out;
}

bool Shown(QMenu* m) { return m->menuAction()->isVisible(); }

struct FamilyRow {
    const char* map;
    const char* regionCaption;
    bool rankings;
    int byOrigin;   // 1 shown, 0 hidden, -1 unchanged (stays as at start: visible)
    int economic;   // same
    bool world;
    bool areaTotal;
    bool extraColours;
};

class FamilyTest : public ::testing::TestWithParam<FamilyRow> {};

TEST_P(FamilyTest, MenusFollowTheMapCode)
{
    const FamilyRow& row = GetParam();
    ProgramFolder folder;
    const QString name = QString::fromUtf8(row.map);
    folder.writeBmp(name + ".bmp", 10, 10);
    TForm1 form(folder.path());
    form.Mapy1Click(MapItem(form, name));

    EXPECT_EQ(NameFromMenuCaption(form.SttyRegiony1->title()), QString::fromUtf8(row.regionCaption));
    EXPECT_TRUE(Shown(form.SttyRegiony1));
    EXPECT_TRUE(Shown(form.Barva1));
    EXPECT_TRUE(Shown(form.System1));
    EXPECT_EQ(Shown(form.Poad1), row.rankings);
    EXPECT_EQ(Shown(form.Svt1), row.world);
    const bool origin = row.byOrigin != 0;
    EXPECT_EQ(form.podlevzniku1->isVisible(), origin);
    const bool economic = row.economic != 0;
    for (QAction* a : {form.podleHDPobyv1, form.podleHNP1, form.podleHNPvK1})
        EXPECT_EQ(a->isVisible(), economic) << a->objectName().toStdString();
    EXPECT_EQ(form.Souetrozlohy1->isEnabled(), row.areaTotal);
    for (QAction* a : {form.Krmov1, form.Svtlemodr2, form.Zelen2})
        EXPECT_EQ(a->isVisible(), row.extraColours);
    EXPECT_FALSE(form.ed1->isVisible());
    EXPECT_TRUE(form.Rozloha1->isVisible());
    EXPECT_TRUE(form.pehledtelpedvoleb1->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    ByMapCode, FamilyTest,
    ::testing::Values(FamilyRow{"01 Ostrava", "Čtvrtě", true, 1, 0, false, true, false},
                      FamilyRow{"02 Kraj", "Regiony", false, -1, -1, false, false, false},
                      FamilyRow{"03 Česko kraje", "Kraje", true, 0, 0, false, true, false},
                      FamilyRow{"04 Česko okresy", "Okresy", true, 0, 0, false, true, true},
                      FamilyRow{"05 Slovensko", "Okresy", true, 0, 0, false, true, false},
                      FamilyRow{"06 Polsko", "Vojvodství", true, 0, 0, false, true, false},
                      FamilyRow{"00 Svět", "Státy", true, 0, 0, true, true, false},
                      FamilyRow{"07 Evropa", "Státy", true, 1, 1, true, true, false},
                      FamilyRow{"12 Oceánie", "Státy", true, 1, 1, true, true, false},
                      FamilyRow{"Mapa", "Regiony", false, -1, -1, false, true, false}),
    [](const auto& info) { return CaseName(info.param.map); });

TEST(MapFamilies, PureRulesOnOddCodes)
{
    EXPECT_EQ(MapCodeOf(QStringLiteral("7")), QStringLiteral("7"));
    EXPECT_EQ(MenusForMapCode(QStringLiteral("7")).regionCaption, QStringLiteral("Státy"));
    EXPECT_TRUE(MenusForMapCode(QStringLiteral("7")).worldShown);
    EXPECT_FALSE(MenusForMapCode(QStringLiteral("1a")).rankingsShown) << "not read in full";
    EXPECT_FALSE(MenusForMapCode(QString()).rankingsShown);
    EXPECT_TRUE(MapNameContains(QStringLiteral("/opt/Polsko/07 Evropa"), QStringLiteral("Evropa")));
    EXPECT_FALSE(MapNameContains(QStringLiteral("/opt/Polsko/07 Evropa"), QStringLiteral("Polsko")))
        << "a folder name never chooses a family";
}

class MapOpenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.writeBmp("04 Česko.bmp", 60, 40);
        folder.write("04 Česko.csv",
                     "Cislo;Nazev;Patri;X;Y\r\n"
                     "1;Ostrava;0;5;5\r\n"
                     "2;\xC8" "esk\xE9 Bud\xECjovice;0;10;10\r\n" // České Budějovice
                     "3;Chomutov;0;15;15\r\n"
                     "4;Hodon\xEDn;;20;20\r\n"                     // Hodonín, empty Patri
                     "5;Cheb;0;25;25\r\n"
                     "6;Ostrava;1;30;30\r\n"
                     "7;Brno;0;35;35\r\n"
                     "8;Brno;0;35;35\r\n"
                     "9;A & B;0;1;1\r\n");
        folder.writeBmp("03 Kraje.bmp", 30, 20);
        folder.writeBmp("Mapa.bmp", 8, 8);
        form = std::make_unique<TForm1>(folder.path());
    }
    void open(const QString& caption) { form->Mapy1Click(MapItem(*form, caption)); }

    ProgramFolder folder;
    std::unique_ptr<TForm1> form;
};

TEST_F(MapOpenTest, OpensTheBitmapAtItsSizeAndListsTopLevelRegionsInCzechOrder)
{
    open(QStringLiteral("04 Česko"));
    EXPECT_EQ(form->MapBase, folder.file("04 Česko"));
    EXPECT_EQ(form->Image1Tag(), 1);
    EXPECT_EQ(QSize(form->MapWidth, form->MapHeight), QSize(60, 40));
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), QSize(60, 40));
    EXPECT_EQ(form->MapBitmap().pixel(1, 1), 0xC0C0C0u);
    EXPECT_EQ(RegionCaptions(*form),
              (QStringList{"A && B", "Brno", "Brno", "České Budějovice", "Hodonín", "Cheb", "Chomutov", "Ostrava"}));
    for (QAction* a : form->SttyRegiony1->actions())
        EXPECT_EQ(a->data().toInt(), 1);
    EXPECT_EQ(form->CurrentRecord, 0);
}

TEST_F(MapOpenTest, AnAccessKeyMarkIsNotPartOfTheName)
{
    QAction* item = MapItem(*form, QStringLiteral("04 Česko"));
    item->setText(QStringLiteral("&04 Česko"));
    form->Mapy1Click(item);
    EXPECT_EQ(form->MapBase, folder.file("04 Česko"));
}

TEST_F(MapOpenTest, ZoomCarriesOverWithHalvesToEven)
{
    form->ZoomX = 1.5;
    form->ZoomY = 1.5;
    // 8 x 1.5 = 12; a 3-pixel side would give 4.5 -> 4.
    open(QStringLiteral("Mapa"));
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), QSize(12, 12));
    folder.writeBmp("Tri.bmp", 3, 5);
    TForm1 other(folder.path());
    other.ZoomX = other.ZoomY = 1.5;
    other.Mapy1Click(MapItem(other, QStringLiteral("Tri")));
    EXPECT_EQ(QSize(other.ClientWidth(), other.ClientHeight()), QSize(4, 8));
}

TEST_F(MapOpenTest, ReopeningKeepsPaintingAndSizeButRebuildsAndClosesWindows)
{
    open(QStringLiteral("04 Česko"));
    form->MapBitmap().floodFill(5, 5, 0xC0C0C0, 0x0000FF);
    QTest::keyClick(form.get(), '+');
    const QSize zoomed(form->ClientWidth(), form->ClientHeight());
    form->CurrentRecord = 7;

    QPointer<QWidget> card = new QWidget;
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->setWindowTitle(QStringLiteral("Informace"));
    QPointer<QWidget> total = new QWidget;
    total->setAttribute(Qt::WA_DeleteOnClose);
    total->setWindowTitle(QStringLiteral("Součet obyvatel") + QString(16, ' '));
    QPointer<QWidget> hiding = new QWidget; // closes without destroying itself
    hiding->setWindowTitle(QStringLiteral("Součásti"));
    QPointer<QWidget> other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->setWindowTitle(QStringLiteral("Součet rozlohy") + QString(17, ' '));
    for (QWidget* w : {card.data(), total.data(), hiding.data(), other.data()})
        w->show();

    open(QStringLiteral("04 Česko"));
    EXPECT_EQ(form->MapBitmap().pixel(5, 5), 0x0000FFu) << "painting kept";
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), zoomed);
    EXPECT_EQ(form->CurrentRecord, 0);
    EXPECT_EQ(form->SttyRegiony1->actions().size(), 8);
    EXPECT_TRUE(card.isNull());
    EXPECT_TRUE(total.isNull());
    EXPECT_TRUE(hiding.isNull()) << "a window that only hides is destroyed, the loop ends";
    EXPECT_FALSE(other.isNull()) << "17 spaces is no colour index";
    delete other.data();
}

TEST_F(MapOpenTest, ResetReloadsTheStoredBitmap)
{
    open(QStringLiteral("04 Česko"));
    form->MapBitmap().floodFill(5, 5, 0xC0C0C0, 0x0000FF);
    form->CurrentRecord = 3;
    form->Reset1Click(form->Reset1);
    EXPECT_EQ(form->MapBitmap().pixel(5, 5), 0xC0C0C0u);
    EXPECT_EQ(form->CurrentRecord, 3);
}

TEST_F(MapOpenTest, AFamilyWithoutTheExtraColoursFallsBackToDarkGreen)
{
    open(QStringLiteral("04 Česko"));
    form->Zelen1Click(form->Krmov1);
    EXPECT_EQ(form->CurrentColor, 0xA6CAF0u);
    open(QStringLiteral("03 Kraje"));
    EXPECT_FALSE(form->Krmov1->isVisible());
    EXPECT_TRUE(form->Zelen1->isChecked());
    EXPECT_FALSE(form->Krmov1->isChecked());
    EXPECT_EQ(form->CurrentColor, 0x008000u);

    open(QStringLiteral("04 Česko"));
    form->Zelen1Click(form->Modr2);
    open(QStringLiteral("Mapa"));
    EXPECT_EQ(form->CurrentColor, 0xFF0000u) << "Modrá is in every family";
}

TEST_F(MapOpenTest, AMapWithoutATableOpensSilentlyWithNoRegions)
{
    open(QStringLiteral("Mapa"));
    EXPECT_EQ(form->Image1Tag(), 1);
    EXPECT_TRUE(form->SttyRegiony1->actions().isEmpty());
    EXPECT_EQ(NameFromMenuCaption(form->SttyRegiony1->title()), QStringLiteral("Regiony"));
}

TEST_F(MapOpenTest, ABitmapThatCannotBeReadLeavesTheOpenMapAsItWas)
{
    open(QStringLiteral("04 Česko"));
    form->MapBitmap().floodFill(5, 5, 0xC0C0C0, 0x0000FF);
    const QSize size(form->ClientWidth(), form->ClientHeight());
    const auto regions = RegionCaptions(*form);
    for (const char* bytes : {"", "BM\x10\x00 truncated", "plain text, no picture"}) {
        folder.write("03 Kraje.bmp", bytes);
        EXPECT_THROW(open(QStringLiteral("03 Kraje")), OrbeliaError);
        EXPECT_EQ(form->MapBase, folder.file("04 Česko"));
        EXPECT_EQ(QSize(form->MapWidth, form->MapHeight), QSize(60, 40));
        EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), size);
        EXPECT_EQ(form->MapBitmap().pixel(5, 5), 0x0000FFu);
        EXPECT_EQ(RegionCaptions(*form), regions);
        EXPECT_EQ(NameFromMenuCaption(form->SttyRegiony1->title()), QStringLiteral("Okresy"));
    }
    QFile::remove(folder.file("03 Kraje.bmp"));
    EXPECT_THROW(open(QStringLiteral("03 Kraje")), FileError);
    EXPECT_EQ(form->MapBase, folder.file("04 Česko"));
}

TEST_F(MapOpenTest, AMapThatIsAPipeIsListedButNeverOpened)
{
    NamedPipe pipe(folder.file("Roura.bmp"));
    TForm1 main(folder.path()); // the map list is made at start-up
    main.Mapy1Click(MapItem(main, QStringLiteral("04 Česko")));
    QAction* item = MapItem(main, QStringLiteral("Roura"));
    ASSERT_NE(item, nullptr);
    EXPECT_THROW(main.Mapy1Click(item), FileError);
    EXPECT_EQ(main.MapBase, folder.file("04 Česko"));
    EXPECT_EQ(QSize(main.MapWidth, main.MapHeight), QSize(60, 40));
    EXPECT_FALSE(pipe.opened());
}

TEST(Palette, ChoosingAColourMovesTheMarkAndSetsTheIndex)
{
    ProgramFolder folder;
    TForm1 form(folder.path());
    form.Zelen1Click(form.lut1);
    EXPECT_EQ(form.CurrentColor, 0x00FFFFu);
    EXPECT_EQ(form.KolikMezer(), 10);
    int checked = 0;
    for (QAction* a : form.PaletteItems())
        checked += a->isChecked();
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(form.lut1->isChecked());

    form.CurrentColor = 0x008000;
    EXPECT_EQ(form.KolikMezer(), 1);
    form.CurrentColor = 0xFFFBF0;
    EXPECT_EQ(form.KolikMezer(), 16);
    form.CurrentColor = 0xC0C0C0;
    EXPECT_EQ(form.KolikMezer(), 0);

    form.CurrentColor = 0x00FFFF;
    QAction stray(QStringLiteral("x"));
    stray.setData(40);
    form.Zelen1Click(&stray);
    EXPECT_EQ(form.CurrentColor, 0x00FFFFu) << "a tag outside 1 to 16 keeps the colour";
}

} // namespace
