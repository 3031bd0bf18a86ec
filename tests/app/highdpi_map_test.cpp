// The map on a screen with more device pixels than pixels (scale factors 1.5 and 2): the zoom and
// the map's size are what they are at factor 1, every device pixel shows exactly the bitmap pixel
// that a press on it converts to (nothing blended, nothing smoothed), on the widget painted whole
// and on the screen, scrolled too, and a press on a device pixel that shows a region paints that
// region.
#include "app/form1.h"
#include "app/mapimage.h"
#include "app/mapshown.h"
#include "app/mapview.h"
#include "paint/snap.h"
#include "platform/colour.h"
#include "support/programfolder.h"
#include "support/scalefactor.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace mapshown;

// The children run at each factor, in a process of their own.
class MapAtScaleFactor : public ::testing::TestWithParam<const char*> {};

TEST_P(MapAtScaleFactor, ShowsEveryDevicePixelAsAPressOnItConverts)
{
    if (scalefactor::OfThisRun() != 0)
        GTEST_SKIP() << "a child does not start children";
    const scalefactor::ChildRun run = scalefactor::RunAt(
        QString::fromLatin1(GetParam()), QStringLiteral("Scaled/ScaledShownPixels.*:Scaled/ScaledPress.*"));
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_EQ(run.skipped, 0) << run.output.toStdString();
    EXPECT_GE(run.passed, 11) << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Factors, MapAtScaleFactor, ::testing::Values("1.5", "2"), [](const auto& info) {
    return std::string("factor_") + (std::string(info.param) == "1.5" ? "1_5" : "2");
});

// ---------------------------------------------------------------------------------------------
// Which pixel a pointer between pixels lies in, and which pixel a device pixel lies in.

TEST(PointerPixel, IsThePixelThePointerLiesInWhateverItReports)
{
    struct Case {
        QPointF at;
        QPoint pixel;
    } const cases[] = {
        {{0, 0}, {0, 0}},
        {{2.5, 0.999}, {2, 0}},  // halfway into the third pixel: still the third, not the fourth
        {{1.0 / 1.5, 4.0 / 1.5}, {0, 2}},
        {{-0.5, -1}, {-1, -1}},  // left of the widget
        {{1e30, -1e30}, {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}},
        {{std::nan(""), 3}, {0, 3}},
    };
    for (const auto& [at, pixel] : cases)
        EXPECT_EQ(PointerPixel(at), pixel) << at.x() << "," << at.y();
}

TEST(WidgetPixelOfDevice, IsThePixelAPointerOnThatDevicePixelReports)
{
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
        for (const double origin : {0.0, 28.5, -1.5, 7.0})
            for (int device = -10; device < 40; ++device)
                EXPECT_EQ(WidgetPixelOfDevice(device, origin, ratio),
                          PointerPixel(QPointF((device - origin) / ratio, 0)).x())
                    << device << " at ratio " << ratio << " from " << origin;
    EXPECT_EQ(WidgetPixelOfDevice(29, 28.5, 1.5), 0); // half a device pixel into the widget
    EXPECT_EQ(WidgetPixelOfDevice(28, 28.5, 1.5), -1);
    EXPECT_EQ(WidgetPixelOfDevice(5, 0, 0), 5) << "no ratio: a device pixel is a pixel";
}

// ---------------------------------------------------------------------------------------------

// Lets queued repaints run and reach the screen.
void LetItShow()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

// Where a pointer on device pixel `device` of a picture at `ratio` stands: what the window
// system reports for it, in the picture's pixels.
QPointF PointerAt(QPoint device, double ratio) { return QPointF(device) / ratio; }

struct ZoomCase {
    const char* what;
    char key; // pressed `presses` times from zoom 1
    int presses;
    QSize bitmap;  // 0 x 0: larger than the screen's available area at this zoom, so it scrolls
    QPoint scroll; // where a scrolling map is scrolled to
};
std::ostream& operator<<(std::ostream& os, const ZoomCase& c) { return os << c.what; }

// The zoom the keys give, added up as the keys add it.
double ZoomAfter(const ZoomCase& c)
{
    double zoom = 1.0;
    for (int i = 0; i < c.presses; ++i)
        zoom = c.key == '+' ? zoom + 0.1 : c.key == '-' ? zoom - 0.1 : 1.0;
    return zoom;
}

class ScaledShownPixels : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ScaledShownPixels, EveryDevicePixelShowsThePixelAPressOnItConvertsTo)
{
    SKIP_UNLESS_SCALED();
    const ZoomCase& c = GetParam();
    const double factor = scalefactor::OfThisRun();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const double zoom = ZoomAfter(c);
    const QSize size =
        c.bitmap.isEmpty() ? QSize(int(area.width() / zoom) + 7, int(area.height() / zoom) + 5) : c.bitmap;
    ProgramFolder folder;
    auto form = OpenShown(folder, DistinctPixels(size), "Cislo;Nazev;Patri;X;Y\r\n");
    for (int i = 0; i < c.presses; ++i)
        QTest::keyClick(form.get(), c.key);
    ASSERT_EQ(form->MapScrolls(), c.bitmap.isEmpty());
    if (auto* view = form->findChild<MapView*>()) {
        view->horizontalScrollBar()->setValue(c.scroll.x());
        view->verticalScrollBar()->setValue(c.scroll.y());
    }
    LetItShow();

    // Sizes are pixels, as at factor 1: the zoom, the map at its zoom, the client area.
    EXPECT_EQ(form->ZoomX, zoom);
    EXPECT_EQ(form->ZoomY, zoom);
    MapImage* image = form->Image1();
    const QSize zoomed(int(std::nearbyint(size.width() * zoom)), int(std::nearbyint(size.height() * zoom)));
    ASSERT_EQ(image->size(), zoomed);
    if (!form->MapScrolls())
        EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), zoomed);
    const QImage& bitmap = std::as_const(*image).bitmap().image();

    // Image1 painted whole, in device pixels.
    const QPixmap grabbed = image->grab();
    ASSERT_EQ(grabbed.devicePixelRatio(), factor);
    const QImage drawn = Rgb32(grabbed.toImage());
    int wrong = 0;
    std::map<QRgb, int> devicePixelsOf;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QPoint pressed = PressedPixel(*form, PointerPixel(PointerAt({x, y}, factor)));
            const QRgb shown = drawn.pixel(x, y) & 0xFFFFFF;
            ++devicePixelsOf[shown];
            if (shown != (bitmap.pixel(pressed) & 0xFFFFFF) && ++wrong <= 5)
                ADD_FAILURE() << "device pixel " << x << "," << y << " shows " << std::hex << shown
                              << ", a press on it converts to " << std::dec << pressed.x() << "," << pressed.y();
        }
    EXPECT_EQ(wrong, 0) << "of " << drawn.width() * drawn.height() << " device pixels";
    // At zoom 1 and a whole factor every bitmap pixel is a square of whole device pixels.
    if (zoom == 1.0 && factor == std::floor(factor) && !form->MapScrolls()) {
        EXPECT_EQ(devicePixelsOf.size(), std::size_t(size.width() * size.height()));
        for (const auto& [colour, count] : devicePixelsOf)
            EXPECT_EQ(count, int(factor * factor)) << std::hex << colour;
    }

    // On the screen, the part the window shows: what the window's repaints left there, as a
    // pointer on each device pixel reports it, after a few single pixels changed and were
    // painted again alone (their edges fall between device pixels at factor 1.5). The offscreen
    // screen composes each window's device pixels from the window's position taken as device
    // pixels.
    const QRect shownPart = form->VisibleMap();
    int changes = 0;
    for (const QPoint at : {shownPart.topLeft() + QPoint(1, 1), shownPart.center(), shownPart.bottomRight()}) {
        const QPoint p = image->shownPixel(at);
        const TColor was = image->bitmap().pixel(p.x(), p.y());
        image->bitmap().floodFill(p.x(), p.y(), was, 0x00F0F0F0 - TColor(changes++));
    }
    LetItShow();
    const QImage screen = Rgb32(form->screen()->grabWindow(0).toImage());
    const QPoint corner = form->geometry().topLeft();
    const QRectF visible = QRectF(form->VisibleMap()).translated(image->mapTo(form.get(), QPoint(0, 0)));
    const QPointF origin = image->mapTo(form.get(), QPoint(0, 0));
    const QRect window = QRect(QPoint(0, 0), QSize(int(form->width() * factor), int(form->height() * factor)))
                             .intersected(screen.rect().translated(-corner));
    wrong = 0;
    int compared = 0;
    for (int y = window.top(); y <= window.bottom(); ++y)
        for (int x = window.left(); x <= window.right(); ++x) {
            // A device pixel that the edge of the visible part cuts is shared with what lies
            // beside it.
            const QRectF covers(PointerAt({x, y}, factor), QSizeF(1 / factor, 1 / factor));
            if (!visible.contains(covers))
                continue;
            ++compared;
            const QPoint pressed = PressedPixel(*form, PointerPixel(covers.topLeft() - origin));
            const QRgb shown = screen.pixel(corner + QPoint(x, y)) & 0xFFFFFF;
            if (shown != (bitmap.pixel(pressed) & 0xFFFFFF) && ++wrong <= 5)
                ADD_FAILURE() << "window device pixel " << x << "," << y << " shows " << std::hex << shown
                              << ", a press on it converts to " << std::dec << pressed.x() << "," << pressed.y();
        }
    EXPECT_GE(compared, int((visible.width() - 1) * (visible.height() - 1) * factor * factor));
    EXPECT_EQ(wrong, 0) << "screen device pixels that show another pixel than a press on them converts to";
}

INSTANTIATE_TEST_SUITE_P(
    Scaled, ScaledShownPixels,
    ::testing::Values(ZoomCase{"zoom_1", '*', 1, {7, 5}, {}}, ZoomCase{"zoom_0_5", '-', 5, {13, 11}, {}},
                      ZoomCase{"zoom_1_3", '+', 3, {23, 17}, {}}, ZoomCase{"zoom_1_5", '+', 5, {13, 11}, {}},
                      ZoomCase{"zoom_2", '+', 10, {11, 9}, {}}, ZoomCase{"zoom_2_5", '+', 15, {7, 5}, {}},
                      ZoomCase{"zoom_1_scrolled_odd", '*', 1, {0, 0}, {7, 3}},
                      ZoomCase{"zoom_3_scrolled_odd", '+', 20, {0, 0}, {11, 5}}),
    [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------------------------------------
// A left press and its release where the pointer reports `at`, in parts of a pixel.
void PressAt(QWidget* widget, QPointF at)
{
    const QPointF global = QPointF(widget->mapToGlobal(QPoint(0, 0))) + at;
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

class ScaledPress : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ScaledPress, APressOnADevicePixelThatShowsARegionPaintsThatRegion)
{
    SKIP_UNLESS_SCALED();
    const double factor = scalefactor::OfThisRun();
    ProgramFolder folder;
    auto form = OpenShown(folder, DiagonalImage(), DiagonalTable());
    for (int i = 0; i < GetParam().presses; ++i)
        QTest::keyClick(form.get(), GetParam().key);
    LetItShow();
    MapImage* image = form->Image1();
    const QImage drawn = Rgb32(image->grab().toImage());
    const TColor current = form->CurrentColor;
    const auto colourAt = [&](QPoint p) { return std::as_const(*image).bitmap().pixel(p.x(), p.y()); };
    const auto middleOf = [&](QPoint p) {
        return QPoint(int((p.x() + 0.5) * form->ZoomX * factor), int((p.y() + 0.5) * form->ZoomY * factor));
    };
    for (const auto& [region, seed, other] : {std::tuple('A', SeedA, SeedB), std::tuple('B', SeedB, SeedA)}) {
        // What the user sees as the region: the silver device pixels joined to its middle.
        int wrong = 0;
        const std::vector<QPoint> shown = ShownArea(drawn, middleOf(seed));
        for (const QPoint d : shown) {
            const QPointF at = PointerAt(d, factor);
            PressAt(image, at);
            // The last pixels convert past the map's end at some zooms: such a press lies
            // outside the bitmap and changes nothing, whatever they show.
            const QPoint pixel = PointerPixel(at);
            const bool outside = BitmapCoordinate(pixel.x(), form->ZoomX) >= DiagonalSide
                                 || BitmapCoordinate(pixel.y(), form->ZoomY) >= DiagonalSide;
            const bool right = outside ? colourAt(seed) == colours::Silver && colourAt(other) == colours::Silver
                                       : colourAt(seed) == current && colourAt(other) == colours::Silver;
            if (!right && ++wrong <= 5)
                ADD_FAILURE() << "a press at " << at.x() << "," << at.y() << " (device pixel " << d.x() << ","
                              << d.y() << "), which shows " << region << ", painted "
                              << (colourAt(other) == current ? "the other region" : "nothing");
            // A second press there clears what the first painted.
            if (!outside)
                PressAt(image, at);
            if (colourAt(seed) != colours::Silver || colourAt(other) != colours::Silver)
                form->Reset1Click(form->Reset1);
        }
        EXPECT_GT(shown.size(), std::size_t(20 * factor * factor));
        EXPECT_EQ(wrong, 0) << "presses on " << region << " that painted something else";
    }
}

INSTANTIATE_TEST_SUITE_P(Scaled, ScaledPress,
                         ::testing::Values(ZoomCase{"zoom_1", '*', 1, {}, {}}, ZoomCase{"zoom_1_5", '+', 5, {}, {}},
                                           ZoomCase{"zoom_3", '+', 20, {}, {}}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
