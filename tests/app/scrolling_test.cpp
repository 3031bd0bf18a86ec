// A map that outgrows the screen: the window keeps to the screen's available area and scrolls
// the map, and everything that maps the pointer to the bitmap stays exact through the scroll.
// The maps are made to the size of the test's own screen, whatever screen that is.
#include "app/form1.h"
#include "app/mapimage.h"
#include "app/mapview.h"
#include "card/infoform.h"
#include "paint/mapfixture.h"
#include "paint/snap.h"
#include "platform/colour.h"
#include "platform/windows.h"
#include "support/programfolder.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr TColor DarkGreen = 0x008000; // the colour at start
constexpr QSize Frame(6, 29);          // the fixed frame model

// A grid map: silver cells between white lines one pixel wide, a line on every multiple of
// Pitch. Cell (c, r) has its seed point at its centre and is named "Pole c/r".
constexpr int Pitch = 40;

QImage GridImage(QSize cells)
{
    QImage image(cells.width() * Pitch + 1, cells.height() * Pitch + 1, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x % Pitch == 0 || y % Pitch == 0 ? 0xFFFFFF : 0xC0C0C0);
    return image;
}

QPoint CellSeed(QPoint cell) { return cell * Pitch + QPoint(Pitch / 2, Pitch / 2); }
QPoint CellOf(QPoint bitmapPoint) { return {bitmapPoint.x() / Pitch, bitmapPoint.y() / Pitch}; }

std::string GridTable(QSize cells)
{
    std::string table = "Cislo;Nazev;Patri;X;Y\r\n";
    int record = 0;
    for (int r = 0; r < cells.height(); ++r)
        for (int c = 0; c < cells.width(); ++c) {
            const QPoint seed = CellSeed({c, r});
            table += std::to_string(++record) + ";Pole " + std::to_string(c) + "/" + std::to_string(r) + ";0;"
                     + std::to_string(seed.x()) + ";" + std::to_string(seed.y()) + "\r\n";
        }
    return table;
}

// The available area of the screen the tests' windows open on.
QRect Area()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The fewest cells that make a map at least `pixels` wide and high.
QSize CellsFor(QSize pixels)
{
    return {(pixels.width() + Pitch - 2) / Pitch, (pixels.height() + Pitch - 2) / Pitch};
}

// The main window as the tests compare it: place, size, fixed border, and Image1's place.
struct WindowShape {
    QPoint pos;
    QSize size, minimum, maximum;
    QRect image;
    bool imageIsClientArea = false;
    bool operator==(const WindowShape&) const = default;
};
std::ostream& operator<<(std::ostream& os, const WindowShape& w)
{
    return os << "pos " << w.pos.x() << "," << w.pos.y() << " size " << w.size.width() << "x" << w.size.height()
              << " image " << w.image.x() << "," << w.image.y() << " " << w.image.width() << "x" << w.image.height()
              << (w.imageIsClientArea ? " (client area)" : " (scrolled)");
}

WindowShape ShapeOf(TForm1& form)
{
    return {form.pos(), form.size(), form.minimumSize(), form.maximumSize(), form.Image1()->geometry(),
            form.centralWidget() == form.Image1()};
}

class ScrollingMap : public ::testing::Test {
protected:
    // Writes "Mapa" of at least `pixels` (grid cells, a table naming each) and opens it shown.
    void open(QSize pixels)
    {
        cells = CellsFor(pixels);
        folder.writeImage(QStringLiteral("Mapa.bmp"), GridImage(cells));
        folder.write(QStringLiteral("Mapa.csv"), GridTable(cells));
        form = std::make_unique<TForm1>(folder.path());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        for (QAction* a : form->Mapy1->actions())
            if (a->text() == QStringLiteral("Mapa"))
                form->Mapy1Click(a);
        ASSERT_EQ(form->Image1Tag(), 1);
        ASSERT_EQ(form->ScreenArea(), Area());
    }

    MapView* view() const { return form->findChild<MapView*>(QStringLiteral("ScrollBox1")); }
    QScrollBar* hbar() const { return view()->horizontalScrollBar(); }
    QScrollBar* vbar() const { return view()->verticalScrollBar(); }
    // Scrolls as a user dragging the bars would: to a part of each bar's way.
    void scrollTo(double part)
    {
        hbar()->setValue(static_cast<int>(hbar()->maximum() * part));
        vbar()->setValue(static_cast<int>(vbar()->maximum() * part));
    }
    QPoint viewCentreInWindow() const
    {
        const QRect shown = form->VisibleMap();
        return form->Image1()->mapTo(form.get(), shown.center());
    }
    // The bitmap pixel that a press at a point of the window starts from.
    QPoint bitmapPointAt(QPoint windowPoint) const
    {
        const QPoint p = form->Image1()->mapFrom(form.get(), windowPoint);
        return {BitmapCoordinate(p.x(), form->ZoomX), BitmapCoordinate(p.y(), form->ZoomY)};
    }
    // The window point over Image1's point that shows bitmap pixel `p` at the current zoom.
    QPoint windowPointOf(QPoint p) const
    {
        const QPoint image(static_cast<int>(std::nearbyint(p.x() * form->ZoomX)),
                           static_cast<int>(std::nearbyint(p.y() * form->ZoomY)));
        return form->Image1()->mapTo(form.get(), image);
    }
    bool shows(QPoint windowPoint) const
    {
        return form->VisibleMap().contains(form->Image1()->mapFrom(form.get(), windowPoint));
    }
    // A turn of the wheel where the pointer is, delivered to the widget under it as the window
    // system delivers it: passed on to the parents while none takes it.
    void wheel(QPoint windowPoint, int turn, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* under = form->childAt(windowPoint);
        ASSERT_TRUE(under);
        QWheelEvent event(under->mapFrom(form.get(), windowPoint), form->mapToGlobal(windowPoint), QPoint(),
                          QPoint(0, turn), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(under, &event); // as the toolkit's own tests do: sendEvent would make it synthetic
    }

    ProgramFolder folder;
    std::unique_ptr<TForm1> form;
    QSize cells;
};

// ---------------------------------------------------------------------------------------------
// The window around a map larger than the screen.

struct CapCase {
    const char* what;
    int beyondWidth;  // the map's width less the area's; negative: narrower
    int beyondHeight;
    bool horizontalBar;
    bool verticalBar;
};
std::ostream& operator<<(std::ostream& os, const CapCase& c) { return os << c.what; }

class WindowCap : public ScrollingMap, public ::testing::WithParamInterface<CapCase> {};

TEST_P(WindowCap, TheWindowKeepsToTheAvailableAreaAndScrollsTheMap)
{
    const CapCase& c = GetParam();
    const QRect area = Area();
    open(QSize(area.width() + c.beyondWidth, area.height() + c.beyondHeight));
    ASSERT_TRUE(form->MapScrolls());
    // Image1 and the client size stay the map at its zoom.
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), QSize(form->MapWidth, form->MapHeight));
    EXPECT_EQ(form->Image1()->size(), QSize(form->MapWidth, form->MapHeight));

    const QRect outer(form->pos(), form->size() + Frame);
    EXPECT_TRUE(area.contains(outer)) << "outer " << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                      << outer.height();
    const int menu = form->menuBar()->height();
    if (c.horizontalBar)
        EXPECT_EQ(outer.width(), area.width()) << "a side too wide takes the whole area";
    else
        EXPECT_EQ(form->width(), form->MapWidth + vbar()->width()) << "a side that fits is not cut";
    if (c.verticalBar)
        EXPECT_EQ(outer.height(), area.height());
    else
        EXPECT_EQ(form->height(), menu + form->MapHeight + hbar()->height());
    EXPECT_EQ(hbar()->isVisible(), c.horizontalBar);
    EXPECT_EQ(vbar()->isVisible(), c.verticalBar);
    EXPECT_EQ(form->minimumSize(), form->size()) << "the border stays fixed";
    EXPECT_EQ(form->maximumSize(), form->size());
    EXPECT_EQ(form->VisibleMap().size(), view()->viewport()->size());
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowCap,
                         ::testing::Values(CapCase{"wider_and_taller", 200, 200, true, true},
                                           CapCase{"taller_only", -300, 200, false, true},
                                           CapCase{"wider_only", 200, -300, true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------------------------------------
// The window for a map that fits is exactly the window of old, up to the last pixel.

struct FitCase {
    const char* what;
    int widthMore;  // pixels beyond a map whose window exactly fills the area
    int heightMore;
    bool scrolls;
};
std::ostream& operator<<(std::ostream& os, const FitCase& c) { return os << c.what; }

class FitEdge : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitEdge, AWindowThatFitsIsTheWholeMap)
{
    const FitCase& c = GetParam();
    const QRect area = Area();
    // The menu bar's height, from a window with a small map open.
    int menu = 0;
    {
        ProgramFolder small;
        small.writeBmp(QStringLiteral("Mala.bmp"), 400, 300);
        TForm1 probe(small.path());
        probe.Mapy1Click(probe.Mapy1->actions().front());
        menu = probe.sizeHint().height() - probe.ClientHeight();
    }
    ProgramFolder folder;
    const QSize map(area.width() - Frame.width() + c.widthMore, area.height() - Frame.height() - menu + c.heightMore);
    folder.writeBmp(QStringLiteral("Mapa.bmp"), map.width(), map.height());
    TForm1 form(folder.path());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Mapy1Click(form.Mapy1->actions().front());
    EXPECT_EQ(form.MapScrolls(), c.scrolls);
    EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), map);
    if (!c.scrolls) {
        EXPECT_EQ(ShapeOf(form), (WindowShape{QPoint(8, 50), QSize(map.width(), map.height() + menu),
                                              QSize(map.width(), map.height() + menu),
                                              QSize(map.width(), map.height() + menu), QRect(QPoint(0, menu), map), true}));
        EXPECT_EQ(form.findChild<MapView*>(), nullptr) << "a map that fits never made a scrolling view";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FitEdge,
                         ::testing::Values(FitCase{"window_exactly_as_large_as_the_area", 0, 0, false},
                                           FitCase{"one_pixel_wider", 1, 0, true},
                                           FitCase{"one_pixel_taller", 0, 1, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ScrollingMap, ZoomingOutUntilTheMapFitsGivesTheWindowOfOld)
{
    // Fits at zoom 1 with room to spare, not at some zoom above it.
    const QRect area = Area();
    open(QSize(area.width() * 7 / 10, area.height() * 7 / 10));
    ASSERT_FALSE(form->MapScrolls());
    const WindowShape before = ShapeOf(*form);
    ASSERT_TRUE(before.imageIsClientArea);
    int presses = 0;
    while (!form->MapScrolls() && presses < 20) {
        QTest::keyClick(form.get(), '+');
        ++presses;
    }
    ASSERT_TRUE(form->MapScrolls());
    EXPECT_NE(form->pos(), before.pos) << "the window moved onto the screen to scroll";
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(form.get(), '-');
    EXPECT_EQ(ShapeOf(*form), before);
    EXPECT_FALSE(view()->isVisible());

    // "*" goes back at once, and the map scrolls again as often as it outgrows the screen.
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(form.get(), '+');
    ASSERT_TRUE(form->MapScrolls());
    QTest::keyClick(form.get(), '*');
    EXPECT_EQ(ShapeOf(*form), before);
    EXPECT_FALSE(view()->isVisible());
}

// ---------------------------------------------------------------------------------------------
// Presses, undo and redo at a scrolled place.

enum class Target { Cell, BorderLine };

struct PressCase {
    const char* what;
    double zoom;
    Target target;
};
std::ostream& operator<<(std::ostream& os, const PressCase& c) { return os << c.what; }

class ScrolledPress : public ScrollingMap, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ScrolledPress, PaintsTheRegionUnderThePointer)
{
    const PressCase& c = GetParam();
    const QRect area = Area();
    open(area.size() + QSize(300, 300));
    form->ZoomX = form->ZoomY = c.zoom;
    form->Resize();
    ASSERT_TRUE(form->MapScrolls());
    scrollTo(0.7);
    ASSERT_GT(hbar()->value(), 0);
    ASSERT_GT(vbar()->value(), 0);

    // A cell near the middle of the view: its seed point, or a point on the white line at its
    // left, which the border snap takes into the cell on the line's left.
    const QPoint cell = CellOf(bitmapPointAt(viewCentreInWindow()));
    const QPoint seed = CellSeed(cell);
    const QPoint pressed = c.target == Target::Cell ? seed : QPoint(cell.x() * Pitch, seed.y());
    const QPoint filled = c.target == Target::Cell ? seed : pressed - QPoint(1, 0);
    const QPoint at = windowPointOf(pressed);
    ASSERT_TRUE(shows(at));
    ASSERT_EQ(bitmapPointAt(at), pressed);

    const QImage before = form->MapBitmap().image();
    Bitmap expected{QImage(before)};
    expected.floodFill(filled.x(), filled.y(), colours::Silver, DarkGreen);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(form->MapBitmap().image(), expected.image());
    EXPECT_EQ(form->CurrentRecord, (filled.y() / Pitch) * cells.width() + filled.x() / Pitch + 1);

    form->Zpt1->trigger();
    EXPECT_EQ(form->MapBitmap().image(), before) << "undo";
    form->Znovu1->trigger();
    EXPECT_EQ(form->MapBitmap().image(), expected.image()) << "redo";
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrolledPress,
                         ::testing::Values(PressCase{"cell_at_zoom_1", 1.0, Target::Cell},
                                           PressCase{"cell_at_zoom_1_5", 1.5, Target::Cell},
                                           PressCase{"border_line_at_zoom_1", 1.0, Target::BorderLine},
                                           PressCase{"border_line_at_zoom_1_5", 1.5, Target::BorderLine}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ScrollingMap, TheNameUnderThePointerIsTheScrolledCells)
{
    open(Area().size() + QSize(300, 300));
    scrollTo(0.5);
    const QPoint cell = CellOf(bitmapPointAt(viewCentreInWindow()));
    const QPoint at = windowPointOf(CellSeed(cell));
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
    QTest::mouseMove(form->windowHandle(), at - QPoint(1, 0));
    QTest::mouseMove(form->windowHandle(), at);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, MapImage::RestMs + 2000));
    EXPECT_EQ(QToolTip::text(),
              QStringLiteral("Pole %1/%2").arg(cell.x()).arg(cell.y()));
    QToolTip::hideText();
}

TEST_F(ScrollingMap, TheCardGoesBesideTheSeedPointWhereTheViewShowsIt)
{
    open(Area().size() + QSize(300, 300));
    scrollTo(0.5);
    // A cell a little right of the view's left edge, halfway down.
    const QRect shown = form->VisibleMap();
    const QPoint cell = CellOf(bitmapPointAt(form->Image1()->mapTo(form.get(), QPoint(shown.left() + 2 * Pitch, shown.center().y()))));
    const QPoint seed = CellSeed(cell);
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, windowPointOf(seed));
    auto* card = qobject_cast<TInfoForm*>(windows::FindWindow(QStringLiteral("Informace")));
    ASSERT_TRUE(card);
    const QPoint inView = seed - shown.topLeft(); // at zoom 1
    const int viewLeft = form->Image1()->mapTo(form.get(), shown.topLeft()).x();
    EXPECT_EQ(card->pos(), QPoint(inView.x() + viewLeft + form->x() + 50, std::max(2, inView.y() - 75)));
    form->ZavriOkna();
}

// ---------------------------------------------------------------------------------------------
// The wheel and the zoom keys in a scrolled view.

TEST_F(ScrollingMap, TheWheelScrollsDownAndWithShiftSideways)
{
    open(Area().size() + QSize(300, 300));
    scrollTo(0.5);
    const QPoint at = viewCentreInWindow();
    const int h = hbar()->value();
    const int v = vbar()->value();
    wheel(at, -QWheelEvent::DefaultDeltasPerStep);
    EXPECT_GT(vbar()->value(), v) << "turned towards the user, the wheel scrolls down";
    EXPECT_EQ(hbar()->value(), h);
    const int down = vbar()->value();
    wheel(at, -QWheelEvent::DefaultDeltasPerStep, Qt::ShiftModifier);
    EXPECT_GT(hbar()->value(), h) << "with Shift, to the right";
    EXPECT_EQ(vbar()->value(), down);
    EXPECT_EQ(form->ZoomX, 1.0);
}

TEST_F(ScrollingMap, CtrlWheelZoomsKeepingTheMapPointUnderThePointer)
{
    open(Area().size() + QSize(300, 300));
    scrollTo(0.5);
    const QPoint at = viewCentreInWindow() + QPoint(37, -23);
    const QPoint under = bitmapPointAt(at);
    const WindowShape window = ShapeOf(*form);

    wheel(at, QWheelEvent::DefaultDeltasPerStep, Qt::ControlModifier);
    EXPECT_NEAR(form->ZoomX, 1.1, 1e-9) << "one step of \"+\"";
    EXPECT_NEAR(form->ZoomY, 1.1, 1e-9);
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()),
              QSize(qRound(form->MapWidth * 1.1), qRound(form->MapHeight * 1.1)));
    EXPECT_EQ(bitmapPointAt(at), under);
    EXPECT_EQ(form->pos(), window.pos);
    EXPECT_EQ(form->size(), window.size) << "the window already fills the area";

    // Half a step turns nothing yet; the second half makes the step.
    wheel(at, -QWheelEvent::DefaultDeltasPerStep / 2, Qt::ControlModifier);
    EXPECT_NEAR(form->ZoomX, 1.1, 1e-9);
    wheel(at, -QWheelEvent::DefaultDeltasPerStep / 2, Qt::ControlModifier);
    EXPECT_NEAR(form->ZoomX, 1.0, 1e-9);
    EXPECT_EQ(bitmapPointAt(at), under);
}

TEST_F(ScrollingMap, ZoomKeysKeepTheMapPointAtTheViewsCentre)
{
    open(Area().size() + QSize(300, 300));
    scrollTo(0.4);
    const auto centre = [&] {
        const QPointF c = QRectF(form->VisibleMap()).center();
        return QPointF(c.x() / form->ZoomX, c.y() / form->ZoomY);
    };
    const QPointF before = centre();
    for (const char key : {'+', '+', '-', '*'}) {
        SCOPED_TRACE(key);
        QTest::keyClick(form.get(), key);
        ASSERT_TRUE(form->MapScrolls());
        EXPECT_NEAR(centre().x(), before.x(), 1.0);
        EXPECT_NEAR(centre().y(), before.y(), 1.0);
    }
}

TEST_F(ScrollingMap, ThePictureIsTheWholeMapWhateverTheViewShows)
{
    open(Area().size() + QSize(300, 300));
    scrollTo(1.0);
    form->Image1MouseDown(Qt::LeftButton, 5, 5); // a cell out of view
    const QString path = folder.file(QStringLiteral("obraz.png"));
    paintfixture::ModalCloser closer; // the note that the picture was saved
    form->UlozObrazek(path);
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), form->MapWidth);
    EXPECT_EQ(picture.copy(0, 0, form->MapWidth, form->MapHeight).convertToFormat(QImage::Format_RGB32),
              form->MapBitmap().image().convertToFormat(QImage::Format_RGB32));
}

// ---------------------------------------------------------------------------------------------
// The window's size and bars by the rule alone: a 20-pixel menu bar, a largest window of
// 794 x 571 and bars 15 pixels thick.

struct SizeCase {
    const char* what;
    QSize map;
    QSize window;
    bool horizontalBar;
    bool verticalBar;
};
std::ostream& operator<<(std::ostream& os, const SizeCase& c) { return os << c.what; }

class ScrolledSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ScrolledSize, CutsOnlyTheSidesThatDoNotFitAndBarsThem)
{
    const SizeCase& c = GetParam();
    const ScrolledWindow w = ScrolledWindowFor(c.map, 20, QSize(794, 571), QSize(15, 15));
    EXPECT_EQ(w.size, c.window);
    EXPECT_EQ(w.horizontalBar, c.horizontalBar);
    EXPECT_EQ(w.verticalBar, c.verticalBar);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrolledSize,
    ::testing::Values(SizeCase{"both_sides_too_large", QSize(1000, 900), QSize(794, 571), true, true},
                      SizeCase{"too_tall_the_width_grows_by_the_bar", QSize(700, 900), QSize(715, 571), false, true},
                      SizeCase{"too_wide_the_height_grows_by_the_bar", QSize(1000, 300), QSize(794, 335), true, false},
                      SizeCase{"the_vertical_bar_leaves_too_little_width", QSize(785, 900), QSize(794, 571), true, true},
                      SizeCase{"the_horizontal_bar_leaves_too_little_height", QSize(1000, 540), QSize(794, 571), true, true},
                      SizeCase{"the_vertical_bar_just_fits_beside", QSize(779, 900), QSize(794, 571), false, true},
                      SizeCase{"the_horizontal_bar_just_fits_below", QSize(1000, 536), QSize(794, 571), true, false}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
