// The kartogram's pure work: the three class methods on lists as long as the largest maps have
// regions (natural breaks must stay under 50 ms on 6,000 values), and the reading of a world
// measure for every region beside the world ranking that reads the same tables.
#include "app/form1.h"
#include "rank/collect.h"
#include "rank/measures.h"
#include "shippedmaps.h"
#include "thematic/classes.h"
#include "thematic/measurevalues.h"
#include "timesreporter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Skewed as areas and populations are: a few large values, many small ones, some repeated.
std::vector<double> Values(std::size_t n)
{
    std::mt19937 random(26);
    std::lognormal_distribution<double> skewed(10, 2);
    std::vector<double> values;
    values.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        values.push_back(i % 20 == 0 && i > 0 ? values[i / 2] : std::round(skewed(random)));
    return values;
}

void Classes(benchmark::State& state, ClassMethod method)
{
    const std::vector<double> values = Values(static_cast<std::size_t>(state.range(0)));
    const int classes = static_cast<int>(state.range(1));
    std::size_t bounds = 0;
    for (auto _ : state) {
        const std::vector<double> b = ClassBreaks(values, classes, method);
        benchmark::DoNotOptimize(b.data());
        bounds = b.size();
    }
    state.counters["bounds"] = static_cast<double>(bounds);
}

void BM_NaturalBreaks(benchmark::State& state)
{
    Classes(state, ClassMethod::NaturalBreaks);
}
BENCHMARK(BM_NaturalBreaks)
    ->Args({6000, 3})
    ->Args({6000, 5})
    ->Args({6000, 7})
    ->Args({250, 5})
    ->Unit(benchmark::kMillisecond);

void BM_Quantiles(benchmark::State& state)
{
    Classes(state, ClassMethod::Quantiles);
}
BENCHMARK(BM_Quantiles)->Args({6000, 7})->Unit(benchmark::kMillisecond);

void BM_EqualIntervals(benchmark::State& state)
{
    Classes(state, ClassMethod::EqualIntervals);
}
BENCHMARK(BM_EqualIntervals)->Args({6000, 7})->Unit(benchmark::kMillisecond);

// The shipped atlas, read through the main window's record cursor as the commands read it.
TForm1& Atlas()
{
    static const std::unique_ptr<TForm1> form = [] {
        auto f = std::make_unique<TForm1>(AtlasFolder + QLatin1Char('/'));
        f->MapBase = AtlasFolder + QStringLiteral("/07 Evropa");
        return f;
    }();
    return *form;
}

// A world measure read again and again on the shipped atlas, as a command reads it: the sources
// listed, every table walked, MapBase put back. `read` gives how many entries it made.
template <class Read>
void ReadWorld(benchmark::State& state, const char* counter, Read read)
{
    TForm1& form = Atlas();
    const Measure& measure = *MeasureForTag(static_cast<int>(state.range(0)));
    const QString openMap = form.MapBase;
    FormRecords records(form);
    std::size_t entries = 0;
    for (auto _ : state) {
        entries = read(records, measure, RankingSources(measure, openMap, AtlasFolder + QLatin1Char('/')));
        form.MapBase = openMap;
    }
    state.counters[counter] = static_cast<double>(entries);
}

void BM_WorldRankingReading(benchmark::State& state)
{
    ReadWorld(state, "entries", [](RankingRecords& records, const Measure& measure, const QStringList& sources) {
        return CollectRanking(records, measure, sources, ',').size();
    });
}
BENCHMARK(BM_WorldRankingReading)->Arg(21)->Arg(23)->Arg(26)->Unit(benchmark::kMillisecond);

// The values of every region, and their classes.
void BM_KartogramWorldValues(benchmark::State& state)
{
    ReadWorld(state, "regions", [](RankingRecords& records, const Measure& measure, const QStringList& sources) {
        const std::vector<RegionValue> values = MeasureValues(records, measure, sources);
        const std::vector<double> bounds = ClassBreaks(PresentValues(values), 5, ClassMethod::NaturalBreaks);
        benchmark::DoNotOptimize(bounds.data());
        return values.size();
    });
}
BENCHMARK(BM_KartogramWorldValues)->Arg(21)->Arg(23)->Arg(26)->Unit(benchmark::kMillisecond);

// The kartogram's reading and classing against the ranking's reading of the same world tables.
void PrintRatios(const TimesReporter& reporter)
{
    for (const char* tag : {"21", "23", "26"}) {
        const double* ranking = reporter.time(std::string("BM_WorldRankingReading/") + tag);
        const double* kartogram = reporter.time(std::string("BM_KartogramWorldValues/") + tag);
        if (ranking && kartogram)
            std::printf("tag %s: kartogram values and classes / ranking reading = %.2f (%.2f ms against %.2f ms)\n",
                        tag, *kartogram / *ranking, *kartogram, *ranking);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return RunAndCompare(argc, argv, PrintRatios);
}
