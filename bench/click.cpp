// One press on the map, as the user makes it most: on an unpainted region of a 300-record,
// 2000 x 1000 map (the region of the last record, so the search visits every record), and on the
// region with the most parts. Each is timed through the main window's press handler within one
// command, as a real press runs (one check of the table's identity, then the parsed copy), and as
// the same press with a literal reading of the table that opens and scans the file for every
// field. The ratio is printed at the end; the program fails when the search for the last record
// is not at least 20 times faster than with the literal reading, or the press with the most parts
// not at least 3 times (painting its 60 parts costs the same with either reading).
//
// The region with the most parts is an island state, as on the world maps: its 60 parts are
// small islands in the sea, so that the time goes into finding the parts rather than into
// painting them.
//
// A press on the last record of a 6,000-record map of the same size is timed too, against one on
// the last record of a 300-record map drawn the same way, alone and with the repaint that shows
// it: a table twenty times longer must keep the press within twice the time.
#include "app/form1.h"
#include "app/mapimage.h"
#include "settled.h"
#include "data/rules.h"
#include "data/table.h"
#include "paint/press.h"
#include "paint/records.h"
#include "platform/bitmap.h"
#include "platform/errors.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr int Columns = 20;
constexpr int Rows = 15;
constexpr int Records = Columns * Rows; // 300
constexpr int CellWidth = 100;
constexpr int CellHeight = 66;
constexpr int MapWidth = 2000;
constexpr int MapHeight = 1000;
// Record 1 has 20 children, each with two children of its own: 60 parts, records 2 to 61. They
// are islands of 20 x 14 pixels in the last three rows of cells.
constexpr int Children = 20;
constexpr int GrandchildrenEach = 2;
constexpr int Parts = Children * (1 + GrandchildrenEach);
constexpr int FirstIslandCell = Records - Parts;
constexpr int IslandWidth = 20;
constexpr int IslandHeight = 14;
constexpr double RequiredSearchRatio = 20.0;
constexpr double RequiredPartsRatio = 3.0;
constexpr double AllowedLongTableRatio = 2.0;

int CellOf(int record)
{
    if (record == 1)
        return 0;
    if (record <= 1 + Parts)
        return FirstIslandCell + record - 2;
    return record - 1 - Parts;
}

bool IsIsland(int record) { return record > 1 && record <= 1 + Parts; }

QPoint SeedOf(int record)
{
    const int cell = CellOf(record);
    return {(cell % Columns) * CellWidth + CellWidth / 2, (cell / Columns) * CellHeight + CellHeight / 2};
}

// Where a map's regions lie: the seed point of each record, the size of the silver area around
// it and the record it is a part of (0: none).
struct Layout {
    int records = 0;
    std::function<QPoint(int)> seedOf;
    std::function<QSize(int)> areaOf;
    std::function<int(int)> parentOf;
};

// The 300-record map with the island state.
Layout IslandLayout()
{
    auto parent = std::make_shared<std::map<int, int>>();
    int next = 2;
    for (int c = 0; c < Children; ++c) {
        const int child = next++;
        (*parent)[child] = 1;
        for (int g = 0; g < GrandchildrenEach; ++g)
            (*parent)[next++] = child;
    }
    return {Records, SeedOf,
            [](int r) { return IsIsland(r) ? QSize(IslandWidth, IslandHeight) : QSize(CellWidth - 1, CellHeight - 1); },
            [parent](int r) { return parent->count(r) ? parent->at(r) : 0; }};
}

// `columns` x `rows` cells over the whole map, no parts.
Layout GridLayout(int columns, int rows)
{
    const int w = MapWidth / columns;
    const int h = MapHeight / rows;
    return {columns * rows,
            [=](int r) { return QPoint(((r - 1) % columns) * w + w / 2, ((r - 1) / columns) * h + h / 2); },
            [=](int) { return QSize(w - 1, h - 1); }, [](int) { return 0; }};
}

// The map: one silver area per record in a white sea, divided by white lines; the table has the
// columns a world map's table has, so each line is as long as in the atlas.
struct MapFolder {
    QTemporaryDir dir;
    QString name = QStringLiteral("07 Svet");
    Layout layout;

    explicit MapFolder(Layout l) : layout(std::move(l))
    {
        QImage image(MapWidth, MapHeight, QImage::Format_RGB32);
        image.fill(0xFFFFFF);
        for (int r = 1; r <= layout.records; ++r) {
            const QPoint c = layout.seedOf(r);
            const QSize area = layout.areaOf(r);
            const int x0 = c.x() - area.width() / 2, y0 = c.y() - area.height() / 2;
            for (int y = y0; y < y0 + area.height(); ++y)
                for (int x = x0; x < x0 + area.width(); ++x)
                    image.setPixel(x, y, 0xC0C0C0);
        }
        image.save(dir.filePath(name + ".bmp"), "BMP");

        std::string table = "Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel;Rok;Zakladatel;HDP;Separ;Mistne;Anglicky;MPZ;"
                            "Jazyk;Telefon;Verici;Mena;Net\r\n";
        for (int r = 1; r <= layout.records; ++r) {
            const QPoint s = layout.seedOf(r);
            const std::string n = std::to_string(r);
            table += n + ";Republika " + n + ";" + std::to_string(layout.parentOf(r)) + ";"
                     + std::to_string(s.x()) + ";" + std::to_string(s.y()) + ";78866.5;10500000;1918;"
                     + "T. G. Masaryk;24000;" + (r % 7 == 0 ? "součást státu" : "VCETNE") + ";Republika " + n
                     + ";Republic " + n + ";CZ;čeština;420;křesťanství;koruna;.cz\r\n";
        }
        QFile f(dir.filePath(name + ".csv"));
        f.open(QIODevice::WriteOnly);
        f.write(table.data(), static_cast<qint64>(table.size()));
        f.close();
    }
    QString tablePath() const { return dir.filePath(name + ".csv"); }
};

MapFolder& Folder()
{
    static MapFolder folder(IslandLayout());
    return folder;
}

// A grid map of `records` records (300 or 6,000), written once.
MapFolder& GridFolder(int records)
{
    static std::map<int, std::unique_ptr<MapFolder>> folders;
    auto& folder = folders[records];
    if (!folder)
        folder = std::make_unique<MapFolder>(records == Records ? GridLayout(Columns, Rows) : GridLayout(100, 60));
    return *folder;
}

// The literal reading: every call opens the table and reads it from its first line.
class LiteralRecords final : public RecordCursor {
public:
    explicit LiteralRecords(QString path) : m_path(QFile::encodeName(path).toStdString()) {}

    int count() override
    {
        std::ifstream in(m_path, std::ios::binary);
        if (!in)
            return -1;
        int lines = 0;
        std::string line;
        while (std::getline(in, line))
            ++lines;
        return lines - 1;
    }
    int& current() override { return m_current; }
    std::string field(std::string_view column) override
    {
        if (m_current <= 0)
            return {};
        std::ifstream in(m_path, std::ios::binary);
        std::string line;
        std::getline(in, line);
        const int index = FindColumn(Trimmed(line), column);
        if (index < 0)
            return {};
        while (std::getline(in, line)) {
            const std::string_view l = Trimmed(line);
            if (RecordOf(l) == m_current) {
                const auto f = Extract(l, index);
                return f ? std::string(f->substr(0, 255)) : std::string();
            }
        }
        return {};
    }
    int integer(std::string_view column) override { return IntegerRule(field(column)); }
    double real(std::string_view column) override { return RealRule(field(column)); }
    bool locate(std::string_view column, std::string_view value) override
    {
        std::ifstream in(m_path, std::ios::binary);
        std::string line;
        std::getline(in, line);
        const int index = FindColumn(Trimmed(line), column);
        if (index < 0)
            return false;
        const std::string wanted = BezNul(value);
        while (std::getline(in, line)) {
            const std::string_view l = Trimmed(line);
            const int r = RecordOf(l);
            if (r <= m_current)
                continue;
            const auto f = Extract(l, index);
            if (f && BezNul(*f) == wanted) {
                m_current = r;
                return true;
            }
        }
        return false;
    }

private:
    static std::string_view Trimmed(const std::string& line)
    {
        std::string_view l = line;
        if (!l.empty() && l.back() == '\r')
            l.remove_suffix(1);
        return l;
    }
    static int RecordOf(std::string_view line)
    {
        const std::size_t semi = line.find(';');
        return semi == std::string_view::npos ? 0 : IntegerRule(line.substr(0, semi));
    }
    static std::optional<std::string_view> Extract(std::string_view line, int index)
    {
        for (int i = 0; i < index; ++i) {
            const std::size_t semi = line.find(';');
            if (semi == std::string_view::npos)
                return std::nullopt;
            line.remove_prefix(semi + 1);
        }
        return line.substr(0, line.find(';'));
    }

    std::string m_path;
    int m_current = 0;
};

struct Target {
    const char* what;
    MapFolder& (*folder)();
    int record;
};
MapFolder& Grid300() { return GridFolder(Records); }
MapFolder& Grid6000() { return GridFolder(6000); }
const Target Unpainted{"unpainted region (last record)", Folder, Records};
const Target MostParts{"island state with the most parts (60)", Folder, 1};
const Target LastOf300{"last record of 300", Grid300, Records};
const Target LastOf6000{"last record of 6,000", Grid6000, 6000};

// The main window with the map of `folder` open and its table settled.
std::unique_ptr<TForm1> OpenMap(MapFolder& folder)
{
    auto form = std::make_unique<TForm1>(folder.dir.path());
    for (QAction* a : form->Mapy1->actions())
        if (a->text() == folder.name)
            form->Mapy1Click(a);
    SettleTable(*form);
    return form;
}

// Each round presses once on the silver region of `record` at `at`; the press back that clears
// it again (and its parts) is not timed.
template <typename Press>
void TimePresses(benchmark::State& state, TForm1& form, QPoint at, int record, Press press)
{
    const TableCache::Costs before = form.Tables().costs();
    for (auto _ : state) {
        press();
        state.PauseTiming();
        if (form.MapBitmap().pixel(at.x(), at.y()) != form.CurrentColor || form.CurrentRecord != record)
            state.SkipWithError("the press did not paint its region");
        press();
        state.ResumeTiming();
    }
    const TableCache::Costs& costs = form.Tables().costs();
    const auto perPress = [&](std::uint64_t n) {
        return static_cast<double>(n) / static_cast<double>(2 * state.iterations());
    };
    state.counters["checks_per_press"] = perPress(costs.identityChecks - before.identityChecks);
    state.counters["reads_per_press"] = perPress(costs.contentReads - before.contentReads);
}

// The press handler within one command, as the map's own press runs it.
void PressThroughTheCursor(benchmark::State& state, Target target)
{
    MapFolder& folder = target.folder();
    const std::unique_ptr<TForm1> form = OpenMap(folder);
    const QPoint at = folder.layout.seedOf(target.record);
    TimePresses(state, *form, at, target.record,
                [&] { RunGuarded([&] { form->Image1MouseDown(Qt::LeftButton, at.x(), at.y()); }); });
}

void PressWithLiteralReads(benchmark::State& state, Target target)
{
    MapFolder& folder = target.folder();
    Bitmap bitmap = Bitmap::load(folder.dir.filePath(folder.name + ".bmp"));
    LiteralRecords records(folder.tablePath());
    const QPoint at = folder.layout.seedOf(target.record);
    constexpr TColor Green = 0x008000;
    for (auto _ : state) {
        PressAt(bitmap, records, Green, false, at);
        state.PauseTiming();
        if (bitmap.pixel(at.x(), at.y()) != Green || records.current() != target.record)
            state.SkipWithError("the press did not paint its region");
        PressAt(bitmap, records, Green, false, at);
        state.ResumeTiming();
    }
}

// The press as the user waits for it: a mouse press delivered to the map, and the repaint that
// shows its region, in a window that shows the whole map.
void PressAndRepaint(benchmark::State& state, Target target)
{
    MapFolder& folder = target.folder();
    const std::unique_ptr<TForm1> form = OpenMap(folder);
    form->show();
    QCoreApplication::processEvents();
    const QPoint at = folder.layout.seedOf(target.record);
    QWidget* image = form->Image1();
    TimePresses(state, *form, at, target.record, [&] {
        const QPointF local(at);
        const QPointF global = image->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(image, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(image, &release);
        // The queued repaint request, then the repaint itself.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    });
}

BENCHMARK_CAPTURE(PressThroughTheCursor, unpainted, Unpainted)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressWithLiteralReads, unpainted, Unpainted)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressThroughTheCursor, most_parts, MostParts)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressWithLiteralReads, most_parts, MostParts)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressThroughTheCursor, last_of_300, LastOf300)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressThroughTheCursor, last_of_6000, LastOf6000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressAndRepaint, last_of_300, LastOf300)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressAndRepaint, last_of_6000, LastOf6000)->Unit(benchmark::kMicrosecond);

// Notes the time per press of every run, to put them side by side at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred)
                perPress[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> perPress;
};

} // namespace

int main(int argc, char** argv)
{
    // A screen that holds the whole map at zoom 1, so that the window shows all of it and a
    // press is repainted wherever it lands.
    QTemporaryDir config;
    QFile screens(config.filePath(QStringLiteral("screens.json")));
    if (!screens.open(QIODevice::WriteOnly))
        return 1;
    screens.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 2400, "height": 1400,
                      "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool ok = true;
    const auto timeOf = [&](const std::string& name) {
        const auto it = reporter.perPress.find(name);
        return it == reporter.perPress.end() ? 0.0 : it->second;
    };
    for (const auto& [press, required] : {std::pair{"unpainted", RequiredSearchRatio}, std::pair{"most_parts", RequiredPartsRatio}}) {
        const double cursor = timeOf(std::string("PressThroughTheCursor/") + press);
        const double literal = timeOf(std::string("PressWithLiteralReads/") + press);
        if (cursor <= 0 || literal <= 0)
            continue;
        const double ratio = literal / cursor;
        std::printf("%-12s press %10.1f us, with literal reads %10.1f us: %.1f times faster (at least %.0f)\n", press,
                    cursor, literal, ratio, required);
        if (ratio < required) {
            std::printf("FAILED: the %s press must be at least %.0f times faster than with literal reads\n", press,
                        required);
            ok = false;
        }
    }
    // The press alone and the press as the user waits for it, with its repaint: each within
    // twice the time.
    for (const char* what : {"PressThroughTheCursor", "PressAndRepaint"}) {
        const double short300 = timeOf(std::string(what) + "/last_of_300");
        const double long6000 = timeOf(std::string(what) + "/last_of_6000");
        if (short300 <= 0 || long6000 <= 0)
            continue;
        const double ratio = long6000 / short300;
        std::printf("%-21s last record of 6,000 %8.1f us, of 300 %8.1f us: %.2f times (at most %.0f)\n", what,
                    long6000, short300, ratio, AllowedLongTableRatio);
        if (ratio > AllowedLongTableRatio) {
            std::printf("FAILED: %s on a 6,000-record map must take at most %.0f times as on 300 records\n", what,
                        AllowedLongTableRatio);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
