// The name under the pointer: real pointer moves through the window, the tip as the user sees it.
#include "paint/mapfixture.h"

#include "platform/text.h"
#include "platform/windows.h"

#include <QElapsedTimer>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>

using namespace paintfixture;

namespace {

std::string Cp(const char* utf8) { return ToCp1250(QString::fromUtf8(utf8)); }

// Area 0 'Česko'; area 1 a further piece of it (its record carries the same name); area 2 its
// part 'Praha'; area 3 'Slovensko'.
std::string Rows()
{
    return Row(1, Cp("Česko"), 0, 0) + Row(2, Cp("Česko"), 1, 1) + Row(3, "Praha", 1, 2)
           + Row(4, "Slovensko", 0, 3);
}

void OpenShown(PaintMap& map, int areas, const std::string& rows, double zoom = 1.0)
{
    map.open(areas, rows);
    map.form->ZoomX = zoom;
    map.form->ZoomY = zoom;
    map.form->Resize();
    map.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(map.form.get()));
}

// Moves the pointer to `at` (Image1's coordinates) as the window system reports it, arriving
// from the pixel on its left: a pointer already at the spot (left there by an earlier window)
// makes no move.
void MovePointer(TForm1& form, QPoint at)
{
    QTest::mouseMove(form.windowHandle(), form.Image1()->mapTo(&form, at - QPoint(1, 0)));
    QTest::mouseMove(form.windowHandle(), form.Image1()->mapTo(&form, at));
}

// The tip after the pointer rests at `at`; empty when none shows.
QString TipAfterResting(TForm1& form, QPoint at)
{
    NoTipShowing();
    MovePointer(form, at);
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, MapImage::RestMs + 1000))
        return {};
    return QToolTip::text();
}

struct TipCase {
    const char* what;
    double zoom;
    QPoint at; // Image1's coordinates
    const char* tip; // UTF-8; empty: none
};
std::ostream& operator<<(std::ostream& os, const TipCase& c) { return os << c.what; }

QPoint Zoomed(QPoint p, double zoom) { return {int(p.x() * zoom), int(p.y() * zoom)}; }

class PointerName : public ::testing::TestWithParam<TipCase> {};

TEST_P(PointerName, RestingShowsTheNameOfTheAreaUnderThePointer)
{
    const TipCase& c = GetParam();
    PaintMap map;
    OpenShown(map, 4, Rows(), c.zoom);
    ModalCloser closer;
    EXPECT_EQ(TipAfterResting(*map.form, c.at), QString::fromUtf8(c.tip));
    EXPECT_TRUE(map.form->Image1()->toolTip().isEmpty()) << "the widget's own tip stays empty";
    EXPECT_EQ(map.form->CurrentRecord, 0) << "hovering moves no cursor";
    EXPECT_EQ(closer.errorReports(), 0);
    NoTipShowing();
}

// At zoom 1.5 a widget point x is the bitmap column x / 1.5 rounded half to even, as for a press:
// (14, 15) is (9, 10), area 0's last pixel; (33, 8) is (22, 5), the line between areas 1 and 2;
// (15, 16) is (10, 11), the white frame under area 0, where a press would snap into the area.
INSTANTIATE_TEST_SUITE_P(
    Table, PointerName,
    ::testing::Values(TipCase{"region", 1.0, SeedOf(0), "Česko"},
                      TipCase{"further_piece_of_the_region", 1.0, SeedOf(1), "Česko"},
                      TipCase{"part_of_the_region", 1.0, SeedOf(2), "Praha"},
                      TipCase{"another_region", 1.0, SeedOf(3), "Slovensko"},
                      TipCase{"border_pixel", 1.0, QPoint(11, 5), ""},
                      TipCase{"frame_pixel", 1.0, QPoint(0, 0), ""},
                      TipCase{"white_beyond_the_areas", 1.0, QPoint(47, 5), ""},
                      TipCase{"zoom_1_5_part", 1.5, Zoomed(SeedOf(2), 1.5), "Praha"},
                      TipCase{"zoom_1_5_last_pixel_of_the_region", 1.5, QPoint(14, 15), "Česko"},
                      TipCase{"zoom_1_5_border_pixel", 1.5, QPoint(33, 8), ""},
                      TipCase{"zoom_1_5_where_a_press_would_snap", 1.5, QPoint(15, 16), ""},
                      TipCase{"zoom_2_region", 2.0, Zoomed(SeedOf(3), 2.0), "Slovensko"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PointerName, ShowsOnlyOnceThePointerHasRested)
{
    PaintMap map;
    OpenShown(map, 4, Rows());
    NoTipShowing();
    QElapsedTimer sinceMove;
    sinceMove.start();
    MovePointer(*map.form, SeedOf(2));
    EXPECT_FALSE(QToolTip::isVisible()) << "not while the pointer moves";
    QTest::qWait(MapImage::RestMs / 2);
    // A loaded machine may wake late; only a wait that really ended early says anything.
    if (sinceMove.elapsed() < MapImage::RestMs)
        EXPECT_FALSE(QToolTip::isVisible()) << "not before half a second";
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Praha"));

    // Once a tip shows it follows the pointer at once, and leaves over a border.
    MovePointer(*map.form, SeedOf(3));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Slovensko"));
    MovePointer(*map.form, QPoint(11 * 3, 5));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

TEST(PointerName, TheToolkitsOwnTipRequestGetsTheSameAnswer)
{
    PaintMap map;
    OpenShown(map, 4, Rows(), 1.5);
    NoTipShowing();
    const QPoint at = Zoomed(SeedOf(1), 1.5);
    QHelpEvent help(QEvent::ToolTip, at, map.form->Image1()->mapToGlobal(at));
    QCoreApplication::sendEvent(map.form->Image1(), &help);
    EXPECT_TRUE(help.isAccepted());
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Česko"));
    NoTipShowing();
}

TEST(PointerName, PaintingAndChoosingTheMapAgainKeepTheNames)
{
    PaintMap map;
    OpenShown(map, 4, Rows());
    map.press(Qt::LeftButton, 0); // paints areas 0 to 2
    ASSERT_EQ(map.colourOf(0), DarkGreen);
    EXPECT_EQ(TipAfterResting(*map.form, SeedOf(0)), QStringLiteral("Česko"));
    EXPECT_EQ(TipAfterResting(*map.form, SeedOf(2)), QStringLiteral("Praha"));

    // Chosen again, the map keeps its painting and its names; the table's names are read afresh.
    map.folder.write(QStringLiteral("Mapa.csv"), Header + Row(1, "Morava", 0, 0) + Row(3, "Praha", 1, 2));
    for (QAction* a : map.form->Mapy1->actions())
        if (a->text() == QStringLiteral("Mapa"))
            map.form->Mapy1Click(a);
    ASSERT_EQ(map.colourOf(0), DarkGreen);
    EXPECT_EQ(TipAfterResting(*map.form, SeedOf(0)), QStringLiteral("Morava"));
    EXPECT_EQ(TipAfterResting(*map.form, SeedOf(1)), QString()) << "no record seeded there now";
    NoTipShowing();
}

TEST(PointerName, HoveringReadsNoTable)
{
    PaintMap map;
    OpenShown(map, 4, Rows());
    ModalCloser closer;
    const UnreadableTable broken(map);
    EXPECT_EQ(TipAfterResting(*map.form, SeedOf(2)), QStringLiteral("Praha"));
    EXPECT_EQ(closer.errorReports(), 0);
    NoTipShowing();
}

TEST(PointerName, ANameThatLooksLikeMarkupShowsLiterally)
{
    PaintMap map;
    OpenShown(map, 1, Row(1, "<b>Tu\xe8n\xec</b>", 0, 0));
    const QString tip = TipAfterResting(*map.form, SeedOf(0));
    QTextDocument shown;
    shown.setHtml(tip);
    EXPECT_EQ(shown.toPlainText(), QStringLiteral("<b>Tučně</b>"));
    NoTipShowing();
}

TEST(PointerName, NamingLeavesTheCursorAndSaysNothing)
{
    PaintMap map;
    map.open(4, Rows());
    ModalCloser closer;
    map.form->CurrentRecord = 3;
    map.form->NameMapAreas(false);
    EXPECT_EQ(map.form->CurrentRecord, 3);
    {
        const UnreadableTable broken(map);
        map.form->NameMapAreas(false);
        EXPECT_EQ(map.form->CurrentRecord, 3);
        EXPECT_EQ(map.form->NameUnderPointer(SeedOf(0).x(), SeedOf(0).y()), QString());
    }
    EXPECT_EQ(closer.errorReports(), 0);
}

TEST(PointerName, OpeningAMapWithAnUnreadableTableReportsOnceAsBefore)
{
    PaintMap map;
    map.open(4, Rows());
    map.folder.writeImage(QStringLiteral("Jina.bmp"), map.bitmap().image());
    map.folder.write(QStringLiteral("Jina.csv"), Header + Rows());
    map.form = std::make_unique<TForm1>(map.folder.path());
    QAction* other = nullptr;
    for (QAction* a : map.form->Mapy1->actions())
        if (a->text() == QStringLiteral("Jina"))
            other = a;
    ASSERT_NE(other, nullptr);
    const QString path = map.folder.file(QStringLiteral("Jina.csv"));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path));
    ModalCloser closer;
    other->trigger();
    EXPECT_EQ(closer.errorReports(), 1);
    EXPECT_EQ(map.form->CurrentRecord, 0);
    EXPECT_EQ(map.form->NameUnderPointer(SeedOf(0).x(), SeedOf(0).y()), QString());
}

TEST(PointerName, NothingBeforeAMapIsOpen)
{
    ProgramFolder folder;
    TForm1 form(folder.path());
    EXPECT_EQ(form.NameUnderPointer(10, 10), QString());
    EXPECT_FALSE(form.Image1()->hasMouseTracking()) << "the start picture's widget is as it was";
}

} // namespace
