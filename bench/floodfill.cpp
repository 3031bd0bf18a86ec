// Flood fill speed on a map-sized area, against std::fill over as many pixels: the ratio says how
// close the span fill comes to plain memory writing.
#include "platform/bitmap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int Width = 4000;
constexpr int Height = 3000;
constexpr TColor Red = 0x0000FF;

// One open area: each round fills it and fills it back, so every round does the same work.
void BM_FloodFillOpenArea(benchmark::State& state)
{
    Bitmap bitmap(Width, Height, colours::Silver);
    bool silver = true;
    for (auto _ : state) {
        bitmap.floodFill(Width / 2, Height / 2, silver ? colours::Silver : Red,
                         silver ? Red : colours::Silver);
        silver = !silver;
        benchmark::DoNotOptimize(bitmap.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(Width) * Height);
}
BENCHMARK(BM_FloodFillOpenArea)->Unit(benchmark::kMillisecond);

// A serpentine: white rows with a gap at alternating ends, so the fill turns at every row.
void BM_FloodFillSerpentine(benchmark::State& state)
{
    Bitmap bitmap(Width, Height, colours::Silver);
    std::int64_t area = std::int64_t(Width) * Height;
    for (int y = 1; y < Height; y += 2)
        for (int x = 0; x < Width; ++x)
            if (x != ((y / 2) % 2 == 0 ? Width - 1 : 0)) {
                bitmap.setPixel(x, y, colours::White);
                --area;
            }
    bool silver = true;
    for (auto _ : state) {
        bitmap.floodFill(0, 0, silver ? colours::Silver : Red, silver ? Red : colours::Silver);
        silver = !silver;
        benchmark::DoNotOptimize(bitmap.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * area);
}
BENCHMARK(BM_FloodFillSerpentine)->Unit(benchmark::kMillisecond);

void BM_StdFillSamePixels(benchmark::State& state)
{
    std::vector<std::uint32_t> pixels(std::size_t(Width) * Height, 0xFFC0C0C0u);
    bool silver = true;
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), silver ? 0xFFFF0000u : 0xFFC0C0C0u);
        silver = !silver;
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(Width) * Height);
}
BENCHMARK(BM_StdFillSamePixels)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
