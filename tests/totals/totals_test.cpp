#include "paint/mapfixture.h"

#include "paint/records.h"
#include "platform/regional.h"
#include "platform/windows.h"
#include "totals/sdlg.h"
#include "totals/totals.h"

#include <QFrame>
#include <QPointer>
#include <QTest>

using namespace paintfixture;

namespace {

std::vector<TSDlg*> TotalWindows()
{
    std::vector<TSDlg*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TSDlg*>(w); d && d->isVisible())
            out.push_back(d);
    return out;
}

// The newest total window.
TSDlg* OpenTotal(TForm1& form, bool population)
{
    const std::vector<TSDlg*> before = TotalWindows();
    if (population)
        form.Souetobyvatel1->trigger();
    else
        form.Souetrozlohy1->trigger();
    for (TSDlg* d : TotalWindows())
        if (std::find(before.begin(), before.end(), d) == before.end())
            return d;
    return nullptr;
}

void CloseTotals()
{
    for (TSDlg* d : TotalWindows())
        d->close();
    windows::ProcessMessages();
}

// Handles the posted recompute requests.
void Deliver() { QCoreApplication::sendPostedEvents(); }

TEST(TotalTexts, PatternsKeepTheirLeadingSpaces)
{
    struct Row {
        double total;
        bool population;
        char separator;
        std::string text;
    };
    const Row rows[] = {
        {0, false, ',', "  0 km\xB2"},
        {0, true, ',', "   0"},
        {78866.456, false, ',', " 78 866,46 km\xB2"},
        {78866.456, false, '.', " 78 866.46 km\xB2"},
        {10500000, true, ',', " 10 500 000"},
        {0.125, false, ',', "  0,13 km\xB2"},
        {1234.5, false, ',', " 1 234,5 km\xB2"},
        {2.5, true, ',', "   3"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(TotalText(r.total, r.population, r.separator), r.text) << r.total;
}

TEST(TotalTexts, CaptionsCarryTheColourIndex)
{
    EXPECT_EQ(TotalCaption(false, 0), QStringLiteral("Součet rozlohy"));
    EXPECT_EQ(TotalCaption(true, 1), QStringLiteral("Součet obyvatel "));
    EXPECT_EQ(TotalCaption(false, 16), QStringLiteral("Součet rozlohy") + QString(16, QLatin1Char(' ')));
    EXPECT_TRUE(CaptionIsPopulation(QStringLiteral("Součet obyvatel   ")));
    EXPECT_FALSE(CaptionIsPopulation(QStringLiteral("Součet rozlohy ")));
}

// Areas 0 to 4: 1 'Kraj' (area 0), its parts 2 (area 1) and 3 (area 2); 4 (area 3) top level;
// 5 (area 4) a part of 4.
const std::string TotalRows = Row(1, "Kraj", 0, 0, "100.5;1000") + Row(2, "Okres", 1, 1, "20.25;200")
                              + Row(3, "Jiny", 1, 2, "30;300") + Row(4, "Ostrov", 0, 3, "7;70")
                              + Row(5, "Mys", 4, 4, "1;1");

struct SumCase {
    const char* what;
    std::vector<TColor> painted; // areas 0 to 4
    double area;
    double population;
};
std::ostream& operator<<(std::ostream& os, const SumCase& c) { return os << c.what; }

constexpr TColor S = colours::Silver;
constexpr TColor G = DarkGreen;

class ColourSum : public ::testing::TestWithParam<SumCase> {};

TEST_P(ColourSum, APaintedPartOfAPaintedParentIsNotCounted)
{
    const SumCase& c = GetParam();
    PaintMap map;
    map.open(5, TotalRows);
    for (int i = 0; i < 5; ++i)
        if (c.painted[i] != S)
            map.paint(i, c.painted[i]);
    FormRecordCursor records(*map.form);
    EXPECT_DOUBLE_EQ(ColourTotal(records, map.bitmap(), G, AreaColumn), c.area);
    EXPECT_DOUBLE_EQ(ColourTotal(records, map.bitmap(), G, PopulationColumn), c.population);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColourSum,
    ::testing::Values(SumCase{"nothing_painted", {S, S, S, S, S}, 0, 0},
                      SumCase{"parent_and_part", {G, G, S, S, S}, 100.5, 1000},
                      SumCase{"part_of_unpainted_parent", {S, G, G, S, S}, 50.25, 500},
                      SumCase{"part_of_parent_in_other_colour", {Red, G, S, S, S}, 20.25, 200},
                      SumCase{"top_level_alone", {S, S, S, G, S}, 7, 70},
                      SumCase{"everything", {G, G, G, G, G}, 107.5, 1070},
                      SumCase{"other_colour_only", {Red, Red, Red, Red, Red}, 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

class TotalWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetRegionalSettings(QLocale(QLocale::Czech, QLocale::Czechia));
        map.open(5, TotalRows);
    }
    void TearDown() override { CloseTotals(); }
    PaintMap map;
};

TEST_F(TotalWindow, ShowsTheTotalOfTheCurrentColourInItsFrame)
{
    map.paint(0, G);
    map.paint(3, G);
    TSDlg* area = OpenTotal(*map.form, false);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->windowTitle(), QStringLiteral("Součet rozlohy "));
    EXPECT_EQ(area->label1Text(), "  107,5 km\xB2");
    EXPECT_EQ(area->Label1->text(), QStringLiteral("  107,5 km²"));
    EXPECT_EQ(area->Panel2Color(), G);
    EXPECT_EQ(area->Panel2->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(area->size(), QSize(184, 52));
    EXPECT_EQ(area->Panel2->geometry(), QRect(7, 7, 170, 39));
    EXPECT_EQ(area->Panel1->geometry(), QRect(7, 7, 157, 26));
    EXPECT_EQ(area->Label1->pos(), QPoint(8, 5));
    EXPECT_EQ(area->Label1->font().pixelSize(), 15);
    EXPECT_TRUE(area->Label1->font().bold());
    EXPECT_EQ(area->Label1->size(), TLabel::TextExtent(area->Label1->font(), area->Label1->text()))
        << "sized to its text";
    EXPECT_EQ(area->objectName(), QStringLiteral("SDlg"));
    EXPECT_TRUE(area->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(area->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_FALSE(area->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";

    TSDlg* population = OpenTotal(*map.form, true);
    ASSERT_NE(population, nullptr);
    EXPECT_EQ(population->windowTitle(), QStringLiteral("Součet obyvatel "));
    EXPECT_EQ(population->label1Text(), "  1 070");

    // Every command opens a window of its own.
    EXPECT_NE(OpenTotal(*map.form, false), nullptr);
    EXPECT_EQ(TotalWindows().size(), 3u);
}

TEST_F(TotalWindow, CentredWhenFirstShownAndLeftWhereMovedWhenRestored)
{
    TSDlg* area = OpenTotal(*map.form, false);
    ASSERT_NE(area, nullptr);
    const QRect screen = map.form->screen()->geometry();
    EXPECT_EQ(area->pos(), QPoint(screen.x() + (screen.width() - 190) / 2, screen.y() + (screen.height() - 81) / 2));
    const QPoint moved = area->pos() + QPoint(37, -21);
    area->move(moved);
    // Minimised and shown again by the window system.
    area->showMinimized();
    area->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(area->pos(), moved);
}

TEST_F(TotalWindow, ZeroTotalsKeepTheirLeadingSpaces)
{
    EXPECT_EQ(OpenTotal(*map.form, false)->label1Text(), "  0 km\xB2");
    EXPECT_EQ(OpenTotal(*map.form, true)->label1Text(), "   0");
}

TEST_F(TotalWindow, AClickRefreshesOnlyTheWindowsOfTheCurrentColour)
{
    TSDlg* green = OpenTotal(*map.form, false);
    map.form->Zelen1Click(map.form->erven1);
    TSDlg* red = OpenTotal(*map.form, true);
    ASSERT_EQ(red->windowTitle(), QStringLiteral("Součet obyvatel") + QString(8, QLatin1Char(' ')));

    map.press(Qt::LeftButton, 3); // red
    Deliver();
    EXPECT_EQ(red->label1Text(), "   70");
    EXPECT_EQ(green->label1Text(), "  0 km\xB2") << "another colour's window keeps its figure";

    map.form->Zelen1Click(map.form->Zelen1);
    map.press(Qt::LeftButton, 0);
    Deliver();
    EXPECT_EQ(green->label1Text(), "  100,5 km\xB2");
    EXPECT_EQ(red->label1Text(), "   70");

    // A press that changes nothing still asks.
    map.paint(0, S);
    Deliver();
    EXPECT_EQ(green->label1Text(), "  100,5 km\xB2") << "no press, no request";
    map.form->Image1MouseDown(Qt::LeftButton, map.farWhite().x(), map.farWhite().y());
    Deliver();
    EXPECT_EQ(green->label1Text(), "  50,25 km\xB2");
}

TEST_F(TotalWindow, OfTwoWindowsWithOneCaptionOnlyOneIsAsked)
{
    TSDlg* first = OpenTotal(*map.form, false);
    TSDlg* second = OpenTotal(*map.form, false);
    map.press(Qt::LeftButton, 3);
    Deliver();
    const int refreshed = (first->label1Text() == "  7 km\xB2") + (second->label1Text() == "  7 km\xB2");
    EXPECT_EQ(refreshed, 1);
}

TEST_F(TotalWindow, OnlyAPressAsksRegionMenuLoadAndResetDoNot)
{
    TSDlg* window = OpenTotal(*map.form, false);
    ModalCloser closer;
    for (QAction* a : map.form->SttyRegiony1->actions())
        if (a->text() == QStringLiteral("Ostrov"))
            a->trigger();
    ASSERT_EQ(map.colourOf(3), G);
    map.folder.write(QStringLiteral("Mapa.sav"), "Klic;Barva\r\n1;32768\r\n");
    map.form->Load1->trigger();
    ASSERT_EQ(map.colourOf(0), G);
    Deliver();
    EXPECT_EQ(window->label1Text(), "  0 km\xB2");
    map.form->Reset1->trigger();
    map.press(Qt::LeftButton, 3);
    Deliver();
    EXPECT_EQ(window->label1Text(), "  7 km\xB2") << "the next press brings it up to date";
    map.form->ZavriOkna();
}

TEST_F(TotalWindow, TheColourWithIndexSixteen)
{
    map.form->CurrentColor = 0xFFFBF0;
    TSDlg* window = OpenTotal(*map.form, false);
    const QString caption = QStringLiteral("Součet rozlohy") + QString(16, QLatin1Char(' '));
    EXPECT_EQ(window->windowTitle(), caption);
    map.press(Qt::LeftButton, 3);
    Deliver();
    EXPECT_EQ(window->label1Text(), "  7 km\xB2");

    QPointer<TSDlg> guard(window);
    map.form->ZavriOkna();
    EXPECT_TRUE(guard.isNull()) << "opening a map closes it, and it destroys itself";
}

TEST_F(TotalWindow, ARequestForAnotherColourIsIgnored)
{
    TSDlg* window = OpenTotal(*map.form, false);
    map.paint(3, G);
    map.form->Zelen1Click(map.form->erven1);
    windows::PostMessage(window, windows::RecomputeMessage);
    Deliver();
    EXPECT_EQ(window->label1Text(), "  0 km\xB2");
    map.form->Zelen1Click(map.form->Zelen1);
    windows::PostMessage(window, windows::RecomputeMessage);
    Deliver();
    EXPECT_EQ(window->label1Text(), "  7 km\xB2");
}

TEST(TotalWindowWithoutMap, NothingOpens)
{
    ProgramFolder folder;
    TForm1 form(folder.path());
    form.Soucty(AreaColumn);
    EXPECT_TRUE(TotalWindows().empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TotalWindow, AFailedCountPutsTheCursorBack)
{
    ModalCloser closer;
    map.touchTable();
    {
        UnreadableTable unreadable(map);
        map.form->Souetrozlohy1->trigger();
    }
    EXPECT_EQ(closer.errorReports(), 1);
    EXPECT_TRUE(TotalWindows().empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(TotalWindowLifetime, ClosingDestroysTheWindow)
{
    PaintMap map;
    map.open(1, Row(1, "A", 0, 0));
    TSDlg* window = OpenTotal(*map.form, false);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parent(), nullptr);
    QPointer<TSDlg> guard(window);
    window->close();
    windows::ProcessMessages();
    EXPECT_TRUE(guard.isNull());
}

} // namespace
