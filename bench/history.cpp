// The painting history on the largest shipped map (by pixels): what undoing a press on its
// largest region costs in time, and what the step keeps in memory, next to the size of the map
// itself; what a press costs with its step recorded and without; and the history's whole size
// after 200 presses on the same map, one after another over its regions.
#include "shippedmaps.h"
#include "app/form1.h"
#include "paint/history.h"
#include "paint/press.h"
#include "paint/records.h"
#include "platform/bitmap.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QMenu>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Region {
    int record = 0;
    QPoint seed;
    long pixels = 0;
};

// Counts the pixels a fill changes.
class PixelCount final : public PixelObserver {
public:
    void pixelsChanged(int, int x1, int x2, TColor, TColor) override { pixels += x2 - x1 + 1; }
    long pixels = 0;
};

// The open map of a main window over the atlas, with its top-level regions that have an
// unpainted area at their seed point, the largest first.
struct OpenMap {
    std::unique_ptr<TForm1> form;
    QString name;
    std::vector<Region> regions;

    OpenMap() : form(std::make_unique<TForm1>(AtlasFolder)), name(LargestMap())
    {
        for (QAction* a : form->Mapy1->actions())
            if (a->text() == name)
                form->Mapy1Click(a);
        const int count = form->CSV_Pocet();
        for (int r = 1; r <= count; ++r) {
            form->CurrentRecord = r;
            if (form->CSV_Int("Patri") != 0)
                continue;
            const QPoint seed(form->CSV_Int("X"), form->CSV_Int("Y"));
            Bitmap copy = form->MapBitmap();
            PixelCount count;
            copy.setObserver(&count);
            copy.floodFill(seed.x(), seed.y(), colours::Silver, colours::Marker);
            if (count.pixels > 0)
                regions.push_back({r, seed, count.pixels});
        }
        form->CurrentRecord = 0;
        std::stable_sort(regions.begin(), regions.end(),
                         [](const Region& a, const Region& b) { return a.pixels > b.pixels; });
    }
    void press(const Region& region) { form->Image1MouseDown(Qt::LeftButton, region.seed.x(), region.seed.y()); }
    double mapBytes() { return double(form->MapBitmap().width()) * form->MapBitmap().height() * 4; }
};

void Describe(benchmark::State& state, OpenMap& map)
{
    state.SetLabel(map.name.toStdString() + ", largest region record " + std::to_string(map.regions.front().record)
                   + " (" + std::to_string(map.regions.front().pixels) + " px)");
}

void UndoPressOnLargestRegion(benchmark::State& state)
{
    OpenMap map;
    if (map.regions.empty()) {
        state.SkipWithError("no shipped map with regions");
        return;
    }
    const std::size_t before = map.form->History().bytes();
    map.press(map.regions.front());
    const std::size_t stepBytes = map.form->History().bytes() - before;
    for (auto _ : state) {
        map.form->Zpt1Click(map.form->Zpt1);
        state.PauseTiming();
        map.form->Znovu1Click(map.form->Znovu1);
        state.ResumeTiming();
    }
    state.counters["step_bytes"] = double(stepBytes);
    state.counters["map_bytes"] = map.mapBytes();
    state.counters["changed_px"] = double(map.regions.front().pixels);
    Describe(state, map);
}

void RedoPressOnLargestRegion(benchmark::State& state)
{
    OpenMap map;
    if (map.regions.empty()) {
        state.SkipWithError("no shipped map with regions");
        return;
    }
    map.press(map.regions.front());
    map.form->Zpt1Click(map.form->Zpt1);
    for (auto _ : state) {
        map.form->Znovu1Click(map.form->Znovu1);
        state.PauseTiming();
        map.form->Zpt1Click(map.form->Zpt1);
        state.ResumeTiming();
    }
    Describe(state, map);
}

// The press on the largest region with its step recorded, and the same press without a step:
// the difference is what keeping the history costs a press.
void PressOnLargestRegion(benchmark::State& state, bool recorded)
{
    OpenMap map;
    if (map.regions.empty()) {
        state.SkipWithError("no shipped map with regions");
        return;
    }
    const Region& region = map.regions.front();
    FormRecordCursor records(*map.form);
    Bitmap& bitmap = map.form->MapBitmap();
    PaintHistory& history = map.form->History();
    for (auto _ : state) {
        if (recorded) {
            PaintingStep step(history, bitmap);
            PressAt(bitmap, records, map.form->CurrentColor, false, region.seed);
        } else {
            PressAt(bitmap, records, map.form->CurrentColor, false, region.seed);
        }
        state.PauseTiming();
        if (bitmap.pixel(region.seed.x(), region.seed.y()) != map.form->CurrentColor)
            state.SkipWithError("the press did not paint its region");
        PressAt(bitmap, records, map.form->CurrentColor, false, region.seed);
        history.clear();
        state.ResumeTiming();
    }
    Describe(state, map);
}

void TwoHundredPresses(benchmark::State& state)
{
    constexpr int Presses = 200;
    std::size_t bytes = 0, steps = 0;
    double mapBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        OpenMap map;
        if (map.regions.empty()) {
            state.SkipWithError("no shipped map with regions");
            return;
        }
        mapBytes = map.mapBytes();
        state.ResumeTiming();
        // Over the regions in record order, again and again: each press paints or clears one.
        std::vector<Region> inOrder = map.regions;
        std::sort(inOrder.begin(), inOrder.end(), [](const Region& a, const Region& b) { return a.record < b.record; });
        for (int i = 0; i < Presses; ++i)
            map.press(inOrder[std::size_t(i) % inOrder.size()]);
        state.PauseTiming();
        bytes = map.form->History().bytes();
        steps = map.form->History().undoSteps();
        state.ResumeTiming();
    }
    state.counters["history_bytes"] = double(bytes);
    state.counters["steps_kept"] = double(steps);
    state.counters["bytes_per_step"] = steps ? double(bytes) / double(steps) : 0.0;
    state.counters["map_bytes"] = mapBytes;
}

BENCHMARK(UndoPressOnLargestRegion)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedoPressOnLargestRegion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressOnLargestRegion, with_step, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressOnLargestRegion, without_step, false)->Unit(benchmark::kMicrosecond);
BENCHMARK(TwoHundredPresses)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
