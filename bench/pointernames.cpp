// The names under the pointer cost one step when a map opens: numbering the areas of the map
// as opened (the label image) and naming them from the region table. Measured on the largest
// map that comes with the program (the most pixels in atlas/maps), beside the whole opening of
// that map through the "Mapy" item; the share of the opening that the step takes is printed at
// the end.
#include "app/form1.h"
#include "paint/arealabels.h"
#include "platform/bitmap.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>

#include <cstdio>
#include <map>
#include <string>

namespace {

// The shipped atlas, found from this source file: the benchmark needs no installed program.
QString AtlasFolder()
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../atlas/maps"));
}

struct Maps {
    QString largest;  // map names, without ".bmp"
    QString smallest;
};

const Maps& ShippedMaps()
{
    static const Maps maps = [] {
        Maps m;
        qint64 most = -1, least = -1;
        for (const QFileInfo& f : QDir(AtlasFolder()).entryInfoList({QStringLiteral("*.bmp")}, QDir::Files)) {
            const QSize size = QImageReader(f.filePath()).size();
            const qint64 pixels = qint64(size.width()) * size.height();
            if (pixels > most) {
                most = pixels;
                m.largest = f.completeBaseName();
            }
            if (least < 0 || pixels < least) {
                least = pixels;
                m.smallest = f.completeBaseName();
            }
        }
        return m;
    }();
    return maps;
}

QAction* MapItem(TForm1& form, const QString& name)
{
    for (QAction* a : form.Mapy1->actions())
        if (a->text() == name)
            return a;
    return nullptr;
}

// Each round opens the largest map afresh: another map is opened in between, untimed.
void OpenTheLargestMap(benchmark::State& state)
{
    const Maps& maps = ShippedMaps();
    TForm1 form(AtlasFolder());
    QAction* largest = MapItem(form, maps.largest);
    QAction* other = MapItem(form, maps.smallest);
    if (!largest || !other || largest == other) {
        state.SkipWithError("the atlas has no two maps to open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        form.Mapy1Click(other);
        state.ResumeTiming();
        form.Mapy1Click(largest);
    }
    state.SetLabel(maps.largest.toStdString());
}

// The label image alone, from the bitmap as stored.
void LabelTheLargestMap(benchmark::State& state)
{
    const Bitmap bitmap = Bitmap::load(AtlasFolder() + QLatin1Char('/') + ShippedMaps().largest + QStringLiteral(".bmp"));
    int areas = 0;
    for (auto _ : state) {
        const AreaLabels labels(bitmap);
        areas = labels.areaCount();
        benchmark::DoNotOptimize(areas);
    }
    state.counters["areas"] = areas;
    state.counters["pixels"] = double(bitmap.width()) * bitmap.height();
}

// The whole step as opening runs it: the label image, then the names through the record cursor.
void LabelAndNameTheLargestMap(benchmark::State& state)
{
    TForm1 form(AtlasFolder());
    QAction* largest = MapItem(form, ShippedMaps().largest);
    if (!largest) {
        state.SkipWithError("the atlas has no map to open");
        return;
    }
    form.Mapy1Click(largest);
    for (auto _ : state)
        form.NameMapAreas(true);
    state.counters["records"] = form.CSV_Pocet();
}

BENCHMARK(OpenTheLargestMap)->Unit(benchmark::kMillisecond);
BENCHMARK(LabelTheLargestMap)->Unit(benchmark::kMillisecond);
BENCHMARK(LabelAndNameTheLargestMap)->Unit(benchmark::kMillisecond);

class ShareReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred)
                perRound[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        ConsoleReporter::ReportRuns(runs);
    }
    struct Times {
        double real; // milliseconds, the runs' unit
        double cpu;
    };
    std::map<std::string, Times> perRound;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ShareReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto open = reporter.perRound.find("OpenTheLargestMap");
    const auto label = reporter.perRound.find("LabelTheLargestMap");
    const auto step = reporter.perRound.find("LabelAndNameTheLargestMap");
    if (open != reporter.perRound.end() && label != reporter.perRound.end() && step != reporter.perRound.end()) {
        // Opening waits for the window system as well (the window resizes, the old map's windows
        // close), so its real time and its processor time are both given.
        const auto line = [&](const char* what, double ShareReporter::Times::*time) {
            const double whole = open->second.*time;
            std::printf("%s: opening %s %.2f ms; label image %.2f ms (%.1f %%); label image and names %.2f ms "
                        "(%.1f %%)\n",
                        what, ShippedMaps().largest.toUtf8().constData(), whole, label->second.*time,
                        100.0 * (label->second.*time) / whole, step->second.*time,
                        100.0 * (step->second.*time) / whole);
        };
        line("real time", &ShareReporter::Times::real);
        line("processor time", &ShareReporter::Times::cpu);
    }
    return 0;
}
