// One press on the map, as the user makes it most: on an unpainted region of a 300-record,
// 2000 x 1000 map (the region of the last record, so the search visits every record), and on the
// region with the most parts. Each is timed through the main window's press handler, with the
// record cursor as the program has it, and as the same press with a literal reading of the table
// that opens and scans the file for every field. The ratio is printed at the end; the program
// fails when the press is not at least 3 times faster than the literal reading. Both ask the file
// system on every read (the cursor for the table's identity, the literal reading to open it), so
// the ratio is what keeping the parsed table saves beyond that one system call (on this 300-region
// map a press costs about 1.6 ms of processor time, most of it those calls).
//
// The region with the most parts is an island state, as on the world maps: its 60 parts are
// small islands in the sea, so that the time goes into finding the parts rather than into
// painting them (painting costs the same with either reading).
#include "app/form1.h"
#include "oldfile.h"
#include "data/rules.h"
#include "data/table.h"
#include "paint/press.h"
#include "paint/records.h"
#include "platform/bitmap.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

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
constexpr double RequiredRatio = 3.0;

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

// The map: one silver cell per record, divided by white lines, or a small island in a white sea;
// the table has the columns a world map's table has, so each line is as long as in the atlas.
struct MapFolder {
    QTemporaryDir dir;
    QString name = QStringLiteral("07 Svet");

    MapFolder()
    {
        QImage image(MapWidth, MapHeight, QImage::Format_RGB32);
        image.fill(0xFFFFFF);
        for (int r = 1; r <= Records; ++r) {
            const QPoint c = SeedOf(r);
            const int w = IsIsland(r) ? IslandWidth : CellWidth - 1;
            const int h = IsIsland(r) ? IslandHeight : CellHeight - 1;
            const int x0 = c.x() - w / 2, y0 = c.y() - h / 2;
            for (int y = y0; y < y0 + h; ++y)
                for (int x = x0; x < x0 + w; ++x)
                    image.setPixel(x, y, 0xC0C0C0);
        }
        image.save(dir.filePath(name + ".bmp"), "BMP");

        std::map<int, int> parent;
        int next = 2;
        for (int c = 0; c < Children; ++c) {
            const int child = next++;
            parent[child] = 1;
            for (int g = 0; g < GrandchildrenEach; ++g)
                parent[next++] = child;
        }
        std::string table = "Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel;Rok;Zakladatel;HDP;Separ;Mistne;Anglicky;MPZ;"
                            "Jazyk;Telefon;Verici;Mena;Net\r\n";
        for (int r = 1; r <= Records; ++r) {
            const QPoint s = SeedOf(r);
            const std::string n = std::to_string(r);
            table += n + ";Republika " + n + ";" + std::to_string(parent.count(r) ? parent[r] : 0) + ";"
                     + std::to_string(s.x()) + ";" + std::to_string(s.y()) + ";78866.5;10500000;1918;"
                     + "T. G. Masaryk;24000;" + (r % 7 == 0 ? "součást státu" : "VCETNE") + ";Republika " + n
                     + ";Republic " + n + ";CZ;čeština;420;křesťanství;koruna;.cz\r\n";
        }
        QFile f(dir.filePath(name + ".csv"));
        f.open(QIODevice::WriteOnly);
        f.write(table.data(), static_cast<qint64>(table.size()));
        f.close();
        MakeOld(tablePath());
    }
    QString tablePath() const { return dir.filePath(name + ".csv"); }
};

MapFolder& Folder()
{
    static MapFolder folder;
    return folder;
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
    int record;
};
const Target Unpainted{"unpainted region (last record)", Records};
const Target MostParts{"island state with the most parts (60)", 1};

// Each round presses once on the silver region; the press back that clears it again (and its
// parts) is not timed.
void PressThroughTheCursor(benchmark::State& state, Target target)
{
    MapFolder& folder = Folder();
    TForm1 form(folder.dir.path());
    for (QAction* a : form.Mapy1->actions())
        if (a->text() == folder.name)
            form.Mapy1Click(a);
    const QPoint at = SeedOf(target.record);
    for (auto _ : state) {
        form.Image1MouseDown(Qt::LeftButton, at.x(), at.y());
        state.PauseTiming();
        if (form.MapBitmap().pixel(at.x(), at.y()) != form.CurrentColor || form.CurrentRecord != target.record)
            state.SkipWithError("the press did not paint its region");
        form.Image1MouseDown(Qt::LeftButton, at.x(), at.y());
        state.ResumeTiming();
    }
}

void PressWithLiteralReads(benchmark::State& state, Target target)
{
    MapFolder& folder = Folder();
    Bitmap bitmap = Bitmap::load(folder.dir.filePath(folder.name + ".bmp"));
    LiteralRecords records(folder.tablePath());
    const QPoint at = SeedOf(target.record);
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

BENCHMARK_CAPTURE(PressThroughTheCursor, unpainted, Unpainted)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressWithLiteralReads, unpainted, Unpainted)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressThroughTheCursor, most_parts, MostParts)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressWithLiteralReads, most_parts, MostParts)->Unit(benchmark::kMicrosecond);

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool ok = true;
    for (const char* press : {"unpainted", "most_parts"}) {
        const auto cursor = reporter.perPress.find(std::string("PressThroughTheCursor/") + press);
        const auto literal = reporter.perPress.find(std::string("PressWithLiteralReads/") + press);
        if (cursor == reporter.perPress.end() || literal == reporter.perPress.end())
            continue;
        const double ratio = literal->second / cursor->second;
        std::printf("%-12s press %10.1f us, with literal reads %10.1f us: %.1f times faster\n", press,
                    cursor->second, literal->second, ratio);
        ok = ok && ratio >= RequiredRatio;
    }
    if (!ok)
        std::printf("FAILED: a press must be at least %.0f times faster than with literal reads\n", RequiredRatio);
    return ok ? 0 : 1;
}
