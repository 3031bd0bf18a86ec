// The kartogram's speed: recolouring a large map for another method, number of classes or
// scheme against decoding that map's bitmap once, side by side; and opening a kartogram of "Svět"
// on the shipped atlas against the world ranking of the same measure.
#include "app/form1.h"
#include "app/mapimage.h"
#include "paint/arealabels.h"
#include "platform/bitmap.h"
#include "platform/regional.h"
#include "rank/collect.h"
#include "rank/measures.h"
#include "rank/order.h"
#include "shippedmaps.h"
#include "thematic/areaborders.h"
#include "thematic/classes.h"
#include "thematic/kartogrammap.h"
#include "thematic/measurevalues.h"
#include "thematic/schemes.h"
#include "thematic/session.h"
#include "timesreporter.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QImageWriter>
#include <QMenu>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

namespace {

// 100 x 60 = 6,000 square regions of 39 x 39 pixels parted by white lines: 4000 x 2400 pixels.
constexpr int Columns = 100;
constexpr int Rows = 60;
constexpr int Cell = 40;

struct LargeMap {
    QTemporaryDir folder;
    QString bmp;
    std::unique_ptr<KartogramMap> map;
    std::vector<double> values; // by region, region k = record k + 1
};

const LargeMap& Large()
{
    static const std::unique_ptr<LargeMap> large = [] {
        auto m = std::make_unique<LargeMap>();
        QImage image(Columns * Cell, Rows * Cell, QImage::Format_RGB32);
        image.fill(0xFFFFFF);
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Columns; ++c)
                for (int y = 0; y < Cell - 1; ++y) {
                    auto* row = reinterpret_cast<QRgb*>(image.scanLine(r * Cell + y));
                    for (int x = 0; x < Cell - 1; ++x)
                        row[c * Cell + x] = 0xFFC0C0C0;
                }
        m->bmp = m->folder.filePath(QStringLiteral("large.bmp"));
        QImageWriter(m->bmp, "bmp").write(image);
        Bitmap bitmap = Bitmap::load(m->bmp);
        AreaLabels labels(bitmap);
        // Areas are numbered as first met, row by row: area k is region k.
        std::vector<int> owners(static_cast<std::size_t>(labels.areaCount()) + 1);
        for (std::size_t k = 1; k < owners.size(); ++k)
            owners[k] = static_cast<int>(k);
        m->map = std::make_unique<KartogramMap>(std::move(bitmap), std::move(labels), std::move(owners));
        std::mt19937 random(26);
        std::lognormal_distribution<double> skewed(10, 2);
        for (int k = 0; k < Columns * Rows; ++k)
            m->values.push_back(std::round(skewed(random)));
        return m;
    }();
    return *large;
}

void BM_DecodeLargeBitmap(benchmark::State& state)
{
    const LargeMap& m = Large();
    for (auto _ : state) {
        Bitmap bitmap = Bitmap::load(m.bmp);
        benchmark::DoNotOptimize(bitmap.image().constBits());
    }
}
BENCHMARK(BM_DecodeLargeBitmap)->Unit(benchmark::kMillisecond);

// What a change in the legend window does: the classes anew, a colour per region, one pass.
// With `outlined` 1, the regions of the second class are outlined as a click on its legend row
// asks; their edges were worked out at the map's first outline, before the timing starts
// (BM_LargeMapBorders is that once-per-map cost).
void BM_RecolourLargeMap(benchmark::State& state)
{
    const LargeMap& m = Large();
    const auto method = static_cast<ClassMethod>(state.range(0));
    const bool outlined = state.range(1) != 0;
    const auto schemes = ColourSchemes();
    const auto fillsFor = [&](int turn) {
        const int classes = 3 + turn % 5;
        const ColourScheme& scheme = schemes[static_cast<std::size_t>(turn) % schemes.size()];
        const std::vector<double> bounds = ClassBreaks(m.values, classes, method);
        const std::vector<TColor> colours = ClassColours(scheme, static_cast<int>(bounds.size()) + 1);
        std::vector<RegionFill> fills(m.values.size() + 1);
        for (std::size_t k = 0; k < m.values.size(); ++k) {
            const int c = ClassOf(bounds, m.values[k]);
            fills[k + 1] = k % 50 == 0 ? RegionFill{RegionFill::Kind::Hatched, 0, false}
                                       : RegionFill{RegionFill::Kind::Colour, colours[static_cast<std::size_t>(c)],
                                                    outlined && c == 1};
        }
        return fills;
    };
    benchmark::DoNotOptimize(m.map->draw(fillsFor(0)).image().constBits());
    int turn = 0;
    std::size_t outlinedRegions = 0;
    for (auto _ : state) {
        const std::vector<RegionFill> fills = fillsFor(turn++);
        outlinedRegions += static_cast<std::size_t>(std::count_if(fills.begin(), fills.end(), [](const RegionFill& f) { return f.outlined; }));
        Bitmap drawn = m.map->draw(fills);
        benchmark::DoNotOptimize(drawn.image().constBits());
    }
    state.counters["outlined"] = benchmark::Counter(static_cast<double>(outlinedRegions), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RecolourLargeMap)
    ->ArgNames({"method", "outlined"})
    ->ArgsProduct({{static_cast<int>(ClassMethod::NaturalBreaks), static_cast<int>(ClassMethod::Quantiles),
                    static_cast<int>(ClassMethod::EqualIntervals)},
                   {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The edges of every area of the large map, worked out once per map at its first outline.
void BM_LargeMapBorders(benchmark::State& state)
{
    const LargeMap& m = Large();
    for (auto _ : state) {
        const AreaBorders borders(m.map->labels(), KartogramMap::OutlineWidth);
        benchmark::DoNotOptimize(borders.of(1).data());
    }
}
BENCHMARK(BM_LargeMapBorders)->Unit(benchmark::kMillisecond);

// The shipped atlas with Europe open, as the user opens it.
TForm1& Europe()
{
    static const std::unique_ptr<TForm1> form = [] {
        auto f = std::make_unique<TForm1>(AtlasFolder + QLatin1Char('/'));
        for (QAction* a : f->Mapy1->actions())
            if (a->text() == QStringLiteral("07 Evropa"))
                f->Mapy1Click(a);
        return f;
    }();
    return *form;
}

// "Svět" ranking as its command works: read, ordered, written as lines.
void BM_WorldRanking(benchmark::State& state)
{
    TForm1& form = Europe();
    const Measure& measure = *MeasureForTag(static_cast<int>(state.range(0)));
    const QString openMap = form.MapBase;
    const char separator = DecimalSeparator();
    for (auto _ : state) {
        FormRecords records(form);
        RankingLists lists = CollectRanking(records, measure, RankingSources(measure, openMap, form.ProgramFolder()), separator);
        form.MapBase = openMap;
        OrderRanking(measure.kind, lists, separator);
        benchmark::DoNotOptimize(RankingLines(measure.kind, lists, separator).size());
    }
}
BENCHMARK(BM_WorldRanking)->Arg(21)->Arg(23)->Arg(26)->Unit(benchmark::kMillisecond);

// The kartogram of the same measure opened and ended from its menu item: the map file checked
// against the one read and numbered when the map opened, every world table read, the classes,
// the colours, the legend window.
void BM_OpenWorldKartogram(benchmark::State& state)
{
    TForm1& form = Europe();
    QAction* item = form.findChild<QAction*>(QStringLiteral("Kartogram%1").arg(state.range(0)));
    if (!item) {
        state.SkipWithError("no kartogram item");
        return;
    }
    for (auto _ : state) {
        item->trigger();
        benchmark::DoNotOptimize(form.Kartogram());
        form.Ukonitkartogram1->trigger();
        // What the event loop would do between two openings: the events the opening and the
        // end posted handled, the legend window deleted. Left in the queue, they would make each
        // later opening pay for the ones before it.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenWorldKartogram)->Arg(21)->Arg(23)->Arg(26)->Unit(benchmark::kMillisecond);

void PrintRatios(const TimesReporter& reporter)
{
    const double* decode = reporter.time("BM_DecodeLargeBitmap");
    for (const char* method : {"0", "1", "2"})
        for (const char* outlined : {"0", "1"}) {
            const std::string name = std::string("BM_RecolourLargeMap/method:") + method + "/outlined:" + outlined;
            if (const double* recolour = reporter.time(name); recolour && decode)
                std::printf("method %s, %s: recolouring / decoding the bitmap = %.2f (%.1f ms against %.1f ms)\n",
                            method, *outlined == '1' ? "a class outlined" : "no outline", *recolour / *decode,
                            *recolour, *decode);
        }
    for (const char* tag : {"21", "23", "26"}) {
        const double* ranking = reporter.time(std::string("BM_WorldRanking/") + tag);
        const double* kartogram = reporter.time(std::string("BM_OpenWorldKartogram/") + tag);
        if (ranking && kartogram)
            std::printf("tag %s: opening the kartogram / the world ranking = %.2f (%.1f ms against %.1f ms)\n", tag,
                        *kartogram / *ranking, *kartogram, *ranking);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return RunAndCompare(argc, argv, PrintRatios);
}
