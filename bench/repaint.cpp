// A press and the repaint that shows it, on a 4000 x 3000 map shown in a window: on a small
// region (40 x 30 pixels) and on a large one (2000 x 1500). "changed_part" is the program as it
// is: the press marks dirty only the rectangle it painted; "whole_map" marks the whole map, as
// every press used to. Each round paints the region and clears it again with a second press,
// each press followed by its repaint. Then one repaint on screens with more device pixels than
// pixels.
#include "app/form1.h"
#include "app/mapimage.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QTemporaryDir>

#include <cstdint>
#include <string>

namespace {

constexpr int MapWidth = 4000;
constexpr int MapHeight = 3000;
const QRect Small(10, 10, 40, 30);
const QRect Large(1000, 1000, 2000, 1500);

struct MapFolder {
    QTemporaryDir dir;
    QString name = QStringLiteral("Velka");

    MapFolder()
    {
        QImage image(MapWidth, MapHeight, QImage::Format_RGB32);
        image.fill(0xC0C0C0); // the region around them
        // White borders around the two regions.
        for (const QRect& r : {Small, Large}) {
            const QRect frame = r.adjusted(-1, -1, 1, 1);
            for (int x = frame.left(); x <= frame.right(); ++x) {
                image.setPixel(x, frame.top(), 0xFFFFFF);
                image.setPixel(x, frame.bottom(), 0xFFFFFF);
            }
            for (int y = frame.top(); y <= frame.bottom(); ++y) {
                image.setPixel(frame.left(), y, 0xFFFFFF);
                image.setPixel(frame.right(), y, 0xFFFFFF);
            }
        }
        image.save(dir.filePath(name + ".bmp"), "BMP");
        std::string table = "Cislo;Nazev;Patri;X;Y\r\n";
        table += "1;Mala;0;" + std::to_string(Small.center().x()) + ";" + std::to_string(Small.center().y()) + "\r\n";
        table += "2;Velka;0;" + std::to_string(Large.center().x()) + ";" + std::to_string(Large.center().y()) + "\r\n";
        table += "3;Okoli;0;5;2999\r\n";
        QFile f(dir.filePath(name + ".csv"));
        f.open(QIODevice::WriteOnly);
        f.write(table.data(), static_cast<qint64>(table.size()));
    }
};

MapFolder& Folder()
{
    static MapFolder folder;
    return folder;
}

void PressAndRepaint(benchmark::State& state, QRect region, bool wholeMap)
{
    MapFolder& folder = Folder();
    TForm1 form(folder.dir.path());
    for (QAction* a : form.Mapy1->actions())
        if (a->text() == folder.name)
            form.Mapy1Click(a);
    form.show();
    QCoreApplication::processEvents();
    const QPoint at = region.center();
    const auto pressAndShow = [&] {
        form.Image1MouseDown(Qt::LeftButton, at.x(), at.y());
        if (wholeMap)
            form.Image1()->update();
        // The queued repaint request, then the repaint itself.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    for (auto _ : state) {
        pressAndShow();
        if (form.MapBitmap().pixel(at.x(), at.y()) != form.CurrentColor)
            state.SkipWithError("the press did not paint its region");
        pressAndShow();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

BENCHMARK_CAPTURE(PressAndRepaint, small_region_changed_part, Small, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PressAndRepaint, small_region_whole_map, Small, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PressAndRepaint, large_region_changed_part, Large, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PressAndRepaint, large_region_whole_map, Large, true)->Unit(benchmark::kMillisecond);

// One repaint of a 1000 x 750 part of Image1 (zoom 1 and 1.3) on a screen with `ratio` device
// pixels to a pixel, as the program paints it: every device pixel computed ("device_pixels").
// "painter_scaled" is the part at one pixel per pixel enlarged by the painter, as it was
// painted before, for comparison.
void PaintPart(benchmark::State& state, double ratio, int zoomPresses, bool painterScaled)
{
    MapFolder& folder = Folder();
    TForm1 form(folder.dir.path());
    for (QAction* a : form.Mapy1->actions())
        if (a->text() == folder.name)
            form.Mapy1Click(a);
    for (int i = 0; i < zoomPresses; ++i)
        form.FormKeyPress(QLatin1Char('+'));
    MapImage* image = form.Image1();
    const QRect part(0, 0, 1000, 750);
    QPixmap pixmap(QSize(int(part.width() * ratio), int(part.height() * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        if (painterScaled) {
            QPainter painter(&pixmap);
            painter.drawImage(part.topLeft(), image->scaledPart(part));
        } else {
            image->render(&pixmap, QPoint(), QRegion(part));
        }
        benchmark::DoNotOptimize(pixmap.cacheKey());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(pixmap.width()) * pixmap.height());
}

BENCHMARK_CAPTURE(PaintPart, ratio_1_zoom_1, 1.0, 0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintPart, ratio_1_5_zoom_1_device_pixels, 1.5, 0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintPart, ratio_1_5_zoom_1_painter_scaled, 1.5, 0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintPart, ratio_2_zoom_1_device_pixels, 2.0, 0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintPart, ratio_2_zoom_1_painter_scaled, 2.0, 0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintPart, ratio_2_zoom_1_3_device_pixels, 2.0, 3, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintPart, ratio_2_zoom_1_3_painter_scaled, 2.0, 3, true)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // A screen that holds the whole map at zoom 1, so that the window shows all of it (on a
    // smaller screen the map would scroll, and only what the view shows would ever be painted).
    QTemporaryDir config;
    const QString screens = config.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 4400, "height": 3400,
                   "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
