// What the map shows is what a press presses: every widget pixel shows the bitmap pixel that a
// press there converts to, at every zoom, whole and scrolled, and a press on a pixel that shows a
// region paints that region.
#include "app/form1.h"
#include "app/mapimage.h"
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

// Opens "Mapa" from `image` (and `table`) in a shown main window.
std::unique_ptr<TForm1> OpenShown(const ProgramFolder& folder, const QImage& image, const std::string& table)
{
    folder.writeImage(QStringLiteral("Mapa.bmp"), image);
    folder.write(QStringLiteral("Mapa.csv"), table);
    auto form = std::make_unique<TForm1>(folder.path());
    for (QAction* a : form->Mapy1->actions())
        if (a->text() == QStringLiteral("Mapa"))
            form->Mapy1Click(a);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    return form;
}

void PressKeys(TForm1& form, char key, int times)
{
    for (int i = 0; i < times; ++i)
        form.FormKeyPress(QLatin1Char(key));
}

// The bitmap pixel a press at Image1's point `p` converts to, held to the last column and row
// where it lies past them.
QPoint PressedPixel(const TForm1& form, QPoint p)
{
    const Bitmap& bitmap = std::as_const(*form.Image1()).bitmap();
    return {std::min(BitmapCoordinate(p.x(), form.ZoomX), bitmap.width() - 1),
            std::min(BitmapCoordinate(p.y(), form.ZoomY), bitmap.height() - 1)};
}

QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// ---------------------------------------------------------------------------------------------

struct ZoomCase {
    const char* what;
    char key; // pressed `presses` times from zoom 1
    int presses;
    QSize bitmap; // 0 x 0: larger than the screen's available area at this zoom, so it scrolls
};
std::ostream& operator<<(std::ostream& os, const ZoomCase& c) { return os << c.what; }

// A picture with a colour of its own in every pixel, so that the shown colour names the pixel.
QImage DistinctPixels(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return image;
}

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

constexpr int DiagonalSide = 15;
constexpr int DiagonalBorder = 2;
const QPoint SeedA(12, 2);
const QPoint SeedB(2, 12);

QImage DiagonalImage()
{
    QImage image(DiagonalSide, DiagonalSide, QImage::Format_RGB32);
    for (int y = 0; y < DiagonalSide; ++y)
        for (int x = 0; x < DiagonalSide; ++x)
            image.setPixel(x, y, x - y == DiagonalBorder ? 0xFFFFFF : 0xC0C0C0);
    return image;
}

// The widget pixels 4-connected to `from` in one colour of the picture as drawn.
std::vector<QPoint> ShownArea(const QImage& drawn, QPoint from)
{
    const QRgb colour = drawn.pixel(from);
    std::vector<std::vector<bool>> seen(std::size_t(drawn.width()), std::vector<bool>(std::size_t(drawn.height())));
    std::vector<QPoint> area;
    std::vector<QPoint> todo{from};
    seen[std::size_t(from.x())][std::size_t(from.y())] = true;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        area.push_back(p);
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            if (!drawn.rect().contains(q) || seen[std::size_t(q.x())][std::size_t(q.y())] || drawn.pixel(q) != colour)
                continue;
            seen[std::size_t(q.x())][std::size_t(q.y())] = true;
            todo.push_back(q);
        }
    }
    return area;
}

TEST(PressWhereShown, APressOnAPixelThatShowsARegionPaintsThatRegion)
{
    ProgramFolder folder;
    const std::string table = "Cislo;Nazev;Patri;X;Y\r\n1;A;0;" + std::to_string(SeedA.x()) + ";"
                              + std::to_string(SeedA.y()) + "\r\n2;B;0;" + std::to_string(SeedB.x()) + ";"
                              + std::to_string(SeedB.y()) + "\r\n";
    auto form = OpenShown(folder, DiagonalImage(), table);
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
