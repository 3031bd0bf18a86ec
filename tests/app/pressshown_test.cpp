// What the map shows is what a press presses: every widget pixel shows the bitmap pixel that a
// press there converts to, at every zoom, whole and scrolled, and a press on a pixel that shows a
// region paints that region.
#include "app/form1.h"
#include "app/mapimage.h"
#include "app/mapshown.h"
#include "paint/snap.h"
#include "platform/colour.h"
#include "support/programfolder.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace mapshown;

void PressKeys(TForm1& form, char key, int times)
{
    for (int i = 0; i < times; ++i)
        form.FormKeyPress(QLatin1Char(key));
}

// ---------------------------------------------------------------------------------------------

struct ZoomCase {
    const char* what;
    char key; // pressed `presses` times from zoom 1
    int presses;
    QSize bitmap; // 0 x 0: larger than the screen's available area at this zoom, so it scrolls
};
std::ostream& operator<<(std::ostream& os, const ZoomCase& c) { return os << c.what; }

class ShownPixels : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ShownPixels, EveryWidgetPixelShowsThePixelAPressThereConvertsTo)
{
    const ZoomCase& c = GetParam();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    double zoom = 1.0;
    for (int i = 0; i < c.presses; ++i)
        zoom += c.key == '+' ? 0.1 : -0.1;
    const QSize size = c.bitmap.isEmpty() ? QSize(int(area.width() / zoom) + 7, int(area.height() / zoom) + 5) : c.bitmap;
    ProgramFolder folder;
    auto form = OpenShown(folder, DistinctPixels(size), "Cislo;Nazev;Patri;X;Y\r\n");
    PressKeys(*form, c.key, c.presses);
    ASSERT_EQ(form->MapScrolls(), c.bitmap.isEmpty());
    QCoreApplication::processEvents();

    MapImage* image = form->Image1();
    // The zoom and the map's size at it are as they always were.
    ASSERT_EQ(image->size(), QSize(int(std::nearbyint(size.width() * form->ZoomX)),
                                   int(std::nearbyint(size.height() * form->ZoomY))));
    const QImage& bitmap = std::as_const(*image).bitmap().image();

    // The whole of Image1 as it paints itself.
    const QImage drawn = Rgb32(image->grab().toImage());
    ASSERT_EQ(drawn.size(), image->size());
    int wrong = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QPoint pressed = PressedPixel(*form, {x, y});
            if ((drawn.pixel(x, y) & 0xFFFFFF) != (bitmap.pixel(pressed) & 0xFFFFFF) && ++wrong <= 5)
                ADD_FAILURE() << "widget pixel " << x << "," << y << " shows " << std::hex << drawn.pixel(x, y)
                              << ", a press there converts to " << std::dec << pressed.x() << "," << pressed.y();
        }
    EXPECT_EQ(wrong, 0) << "of " << drawn.width() * drawn.height() << " widget pixels";

    // And on the screen, the part of it the window shows (scrolled, where the map scrolls).
    const QRect visible = form->VisibleMap();
    const QPoint at = image->mapTo(form.get(), visible.topLeft());
    const QImage screen =
        Rgb32(form->screen()->grabWindow(form->winId(), at.x(), at.y(), visible.width(), visible.height()).toImage());
    ASSERT_EQ(screen.size(), visible.size());
    wrong = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QPoint pressed = PressedPixel(*form, visible.topLeft() + QPoint(x, y));
            if ((screen.pixel(x, y) & 0xFFFFFF) != (bitmap.pixel(pressed) & 0xFFFFFF))
                ++wrong;
        }
    EXPECT_EQ(wrong, 0) << "screen pixels that show another pixel than a press there converts to";
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, ShownPixels,
    ::testing::Values(ZoomCase{"zoom_0_5", '-', 5, {13, 11}}, ZoomCase{"zoom_1", '*', 1, {7, 5}},
                      ZoomCase{"zoom_1_3", '+', 3, {23, 17}}, ZoomCase{"zoom_1_5", '+', 5, {13, 11}},
                      ZoomCase{"zoom_2", '+', 10, {11, 9}}, ZoomCase{"zoom_2_5", '+', 15, {7, 5}},
                      ZoomCase{"zoom_3", '+', 20, {9, 7}}, ZoomCase{"zoom_4", '+', 30, {5, 3}},
                      ZoomCase{"zoom_0_7_wide", '-', 3, {101, 3}},
                      ZoomCase{"zoom_3_scrolled", '+', 20, {0, 0}}),
    [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------------------------------------
// Two regions on either side of a diagonal border one pixel wide (the pixels with x - y = 2):
// A above it to the right, B below it to the left. At zoom 3 a press converts a widget row to
// the row below more often than a centre-sampled picture shows it, and a press on a border pixel
// snaps to the left first: B.

TEST(PressWhereShown, APressOnAPixelThatShowsARegionPaintsThatRegion)
{
    ProgramFolder folder;
    auto form = OpenShown(folder, DiagonalImage(), DiagonalTable());
    PressKeys(*form, '+', 20); // zoom 3
    QCoreApplication::processEvents();
    MapImage* image = form->Image1();
    const QImage drawn = Rgb32(image->grab().toImage());
    const TColor current = form->CurrentColor;
    const auto colourAt = [&](QPoint p) { return std::as_const(*image).bitmap().pixel(p.x(), p.y()); };

    const auto middleOf = [&](QPoint p) {
        return QPoint(int((p.x() + 0.5) * form->ZoomX), int((p.y() + 0.5) * form->ZoomY));
    };
    for (const auto& [region, seed, other] : {std::tuple('A', SeedA, SeedB), std::tuple('B', SeedB, SeedA)}) {
        // What the user sees as the region: the silver widget pixels joined to its middle.
        int wrong = 0;
        for (const QPoint p : ShownArea(drawn, middleOf(seed))) {
            QTest::mouseClick(image, Qt::LeftButton, {}, p);
            // The last widget column and row convert past the map's end: such a press lies
            // outside the bitmap and changes nothing, whatever the pixel shows.
            const bool outside = BitmapCoordinate(p.x(), form->ZoomX) >= DiagonalSide
                                 || BitmapCoordinate(p.y(), form->ZoomY) >= DiagonalSide;
            const bool right = outside ? colourAt(seed) == colours::Silver && colourAt(other) == colours::Silver
                                       : colourAt(seed) == current && colourAt(other) == colours::Silver;
            if (!right && ++wrong <= 5)
                ADD_FAILURE() << "a press at widget pixel " << p.x() << "," << p.y() << ", which shows " << region
                              << ", painted " << (colourAt(other) == current ? "the other region" : "nothing")
                              << (outside ? " (outside the map)" : "");
            form->Reset1Click(form->Reset1);
        }
        EXPECT_EQ(wrong, 0) << "presses on " << region << " that painted something else";
    }
}

} // namespace
