// What the map shows after a change: only the part of the widget that shows the changed pixels
// is painted again, and what is on screen then is exactly what painting the whole map gives.
#include "paint/mapfixture.h"

#include <QPaintEvent>
#include <QScreen>
#include <QTest>

using namespace paintfixture;

namespace {

// Collects the rectangles Image1 is asked to paint.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget* watched) { watched->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Lets the queued repaint run and reach the screen.
void LetItShow()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

// The pixels of Image1 as they are on the screen now.
QImage Shown(TForm1& form)
{
    MapImage* image = form.Image1();
    const QPoint at = image->mapTo(&form, QPoint(0, 0));
    return form.screen()
        ->grabWindow(form.winId(), at.x(), at.y(), image->width(), image->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Image1 painted whole, afresh.
QImage WholeRepaint(TForm1& form) { return form.Image1()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The widget rectangle of a changed bitmap rectangle holds exactly the widget pixels that show
// one of its pixels: for the start picture stretched over the widget at sizes that enlarge,
// shrink and keep it, and for a map at zooms whose last widget pixels convert past its end.
TEST(RepaintArea, HoldsExactlyTheWidgetPixelsThatShowTheChange)
{
    struct Case {
        QSize bitmap, widget;
        double zoom; // 0: the start picture, stretched
    };
    const Case cases[] = {
        {{57, 12}, {57, 12}, 0}, {{57, 12}, {63, 13}, 0}, {{57, 12}, {86, 18}, 0}, {{57, 12}, {143, 30}, 0},
        {{57, 12}, {29, 6}, 0},  {{57, 12}, {6, 1}, 0},   {{7, 3}, {100, 61}, 0},  {{57, 12}, {57, 12}, 1},
        {{57, 13}, {29, 6}, 0.5}, {{57, 13}, {86, 20}, 1.5}, {{57, 13}, {142, 32}, 2.5}, {{57, 13}, {171, 39}, 3},
        {{7, 3}, {28, 12}, 4},
    };
    for (const auto& [bitmapSize, widgetSize, zoom] : cases) {
        MapImage image;
        image.setBitmap(Bitmap(bitmapSize.width(), bitmapSize.height()));
        image.setFixedSize(widgetSize);
        if (zoom > 0) {
            image.setZoom(zoom, zoom);
            image.setTag(1);
        }
        const double zx = zoom > 0 ? zoom : double(widgetSize.width()) / bitmapSize.width();
        const double zy = zoom > 0 ? zoom : double(widgetSize.height()) / bitmapSize.height();
        for (const QRect area : {QRect(0, 0, 1, 1), QRect(3, 2, 4, 5), QRect(bitmapSize.width() - 2, 1, 2, 1),
                                 QRect(bitmapSize.width() - 1, bitmapSize.height() - 1, 1, 1),
                                 QRect(QPoint(0, 0), bitmapSize)}) {
            const QRect widget = image.widgetRect(area.intersected(QRect(QPoint(0, 0), bitmapSize)));
            for (int x = 0; x < widgetSize.width(); ++x)
                for (int y = 0; y < widgetSize.height(); ++y) {
                    const QPoint shown(ShownPixel(x, zx, bitmapSize.width()), ShownPixel(y, zy, bitmapSize.height()));
                    EXPECT_EQ(widget.contains(x, y), area.contains(shown))
                        << bitmapSize.width() << "x" << bitmapSize.height() << " on " << widgetSize.width() << "x"
                        << widgetSize.height() << " zoom " << zoom << " at " << x << "," << y;
                }
        }
    }
}

struct ZoomCase {
    const char* what;
    char key; // pressed that many times from zoom 1
    int presses;
};
std::ostream& operator<<(std::ostream& os, const ZoomCase& c) { return os << c.what; }

class Repaint : public ::testing::TestWithParam<ZoomCase> {
protected:
    void SetUp() override
    {
        map.open(8, Row(1, "A", 0, 0) + Row(2, "A1", 1, 1) + Row(3, "B", 0, 4) + Row(4, "C", 0, 7));
        for (int i = 0; i < GetParam().presses; ++i)
            map.form->FormKeyPress(QLatin1Char(GetParam().key));
        map.form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(map.form.get()));
        LetItShow();
    }
    // A press at the middle of the widget pixels that show the area's seed point.
    void press(Qt::MouseButton button, int area)
    {
        const QPoint seed = SeedOf(area);
        map.form->Image1MouseDown(button, int((seed.x() + 0.5) * map.form->ZoomX), int((seed.y() + 0.5) * map.form->ZoomY));
    }
    PaintMap map;
};

TEST_P(Repaint, APressPaintsOnlyWhereTheRegionIs)
{
    MapImage* image = map.form->Image1();
    PaintLog log(image);
    press(Qt::LeftButton, 4); // B alone: area 4, columns 45 to 54, rows 1 to 10
    LetItShow();
    const QRect changed = image->widgetRect(QRect(45, 1, 10, 10));
    ASSERT_FALSE(log.painted.isEmpty()) << "the change is shown";
    EXPECT_TRUE(changed.contains(log.painted.boundingRect())) << "painted only about the region";
    EXPECT_LT(log.painted.boundingRect().width(), image->width() / 3);
}

TEST_P(Repaint, TheScreenShowsWhatAWholeRepaintGives)
{
    TForm1& form = *map.form;
    const std::function<void()> steps[] = {
        [&] { press(Qt::LeftButton, 0); },  // A with its part
        [&] { press(Qt::LeftButton, 4); },
        [&] { form.Zelen1Click(form.erven1); press(Qt::LeftButton, 7); },
        [&] { form.Zpt1->trigger(); },
        [&] { form.Zpt1->trigger(); },
        [&] { form.Znovu1->trigger(); },
        [&] { press(Qt::LeftButton, 4); }, // cleared again
        [&] { form.Zpt1->trigger(); },
    };
    int n = 0;
    for (const auto& step : steps) {
        step();
        LetItShow();
        EXPECT_EQ(Shown(form), WholeRepaint(form)) << "after step " << n;
        ++n;
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, Repaint,
                         ::testing::Values(ZoomCase{"zoom_1", '*', 1}, ZoomCase{"zoom_1_3", '+', 3},
                                           ZoomCase{"zoom_1_5", '+', 5}, ZoomCase{"zoom_2_5", '+', 15},
                                           ZoomCase{"zoom_3", '+', 20}, ZoomCase{"zoom_4", '+', 30},
                                           ZoomCase{"zoom_0_5", '-', 5}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
