// A world ranking over six world tables of 300 records each: the collection, order and lines
// read through the main window's record cursor (a parsed copy per table, re-validated on every
// call) against a literal reader that opens and reads the table afresh for every field. The
// ratio at the end says what the cursor's copy saves. The whole command, window included, is
// measured too, its modal window closed from a timer.
#include "app/form1.h"
#include "settled.h"
#include "data/rules.h"
#include "data/table.h"
#include "rank/collect.h"
#include "rank/measures.h"
#include "rank/order.h"
#include "timesreporter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int Tables = 6;
constexpr int RecordsPerTable = 300;

// The world tables, written once and settled, as the files of an installed program are, so that
// the cursor trusts its copies.
class WorldFolder {
public:
    WorldFolder()
    {
        QStringList bases;
        for (int t = 0; t < Tables; ++t) {
            bases << folder() + QStringLiteral("%1 Svet %2").arg(7 + t, 2, 10, QLatin1Char('0')).arg(t);
            QFile file(bases.back() + QStringLiteral(".csv"));
            if (!file.open(QIODevice::WriteOnly))
                std::abort();
            file.write(QByteArray::fromStdString(Table(t)));
            file.close();
        }
        m_form = std::make_unique<TForm1>(folder());
        m_form->MapBase = bases.front();
        SettleTables(*m_form, bases);
    }

    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    TForm1& form() { return *m_form; }

private:
    // Every tenth record is a part of the one before; the columns are those of a world map.
    static std::string Table(int t)
    {
        std::string out = "Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel;Rok;Zakladatel;HDP;Separ;Mistne;Anglicky;MPZ;"
                          "Jazyk;Telefon;Verici;Mena;Net\r\n";
        for (int r = 1; r <= RecordsPerTable; ++r) {
            const int id = t * RecordsPerTable + r;
            const std::string name = "Stat " + std::to_string(id);
            out += std::to_string(r) + ";" + name + ";" + (r % 10 == 0 ? std::to_string(r - 1) : "0") + ";"
                   + std::to_string(r) + ";" + std::to_string(r) + ";" + std::to_string(1000 + id * 37 % 9000) + "."
                   + std::to_string(id % 10) + ";" + std::to_string(50000 + id * 7919 % 900000) + ";"
                   + std::to_string(id % 7 == 0 ? -id : 800 + id) + ";Zakladatel;" + std::to_string(id * 13 % 40000)
                   + ";soucast;" + name + ";State " + std::to_string(id) + ";M" + std::to_string(id % 100)
                   + ";jazyk;" + std::to_string(id % 999 + 1) + ";vira;mena;." + std::to_string(id % 677) + "\r\n";
        }
        return out;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TForm1> m_form;
};

WorldFolder& World()
{
    static WorldFolder world;
    return world;
}

// The table read literally, with no copy kept: every field read opens the file, reads the
// header, looks the column up and reads line by line up to the record.
class LiteralRecords : public RankingRecords {
public:
    int useTable(const QString& base) override
    {
        m_path = QFile::encodeName(base + QStringLiteral(".csv")).toStdString();
        std::ifstream in(m_path, std::ios::binary);
        if (!in)
            return -1;
        int lines = 0;
        for (std::string line; std::getline(in, line);)
            ++lines;
        return lines - 1;
    }
    void selectRecord(int record) override { m_record = record; }
    int integerField(std::string_view column) override { return IntegerRule(textField(column)); }
    double realField(std::string_view column) override { return RealRule(textField(column)); }
    std::string textField(std::string_view column) override
    {
        if (m_record <= 0)
            return {};
        std::ifstream in(m_path, std::ios::binary);
        std::string line;
        if (!in || !std::getline(in, line))
            return {};
        const int index = FindColumn(Chomp(line), column);
        if (index < 1)
            return {};
        while (std::getline(in, line)) {
            const std::string_view text = Chomp(line);
            const std::size_t semi = text.find(';');
            if (semi == std::string_view::npos || IntegerRule(text.substr(0, semi)) != m_record)
                continue;
            std::string_view rest = text;
            for (int n = 0; n < index; ++n) {
                const std::size_t next = rest.find(';');
                if (next == std::string_view::npos)
                    return {};
                rest.remove_prefix(next + 1);
            }
            return std::string(rest.substr(0, std::min<std::size_t>(rest.find(';'), 255)));
        }
        return {};
    }

private:
    static std::string_view Chomp(const std::string& line)
    {
        std::string_view text = line;
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        return text;
    }
    std::string m_path;
    int m_record = 0;
};

// The ranking as the command builds it, short of the window: collection, order, lines.
std::size_t Rank(RankingRecords& records, int tag)
{
    WorldFolder& world = World();
    const Measure& measure = *MeasureForTag(tag);
    const QString openMap = world.form().MapBase;
    const QStringList sources = RankingSources(measure, openMap, world.folder());
    RankingLists lists = CollectRanking(records, measure, sources, ',');
    world.form().MapBase = openMap;
    OrderRanking(measure.kind, lists, ',');
    const std::vector<std::string> lines = RankingLines(measure.kind, lists, ',');
    benchmark::DoNotOptimize(lines.data());
    return lines.size();
}

void BM_WorldRankingCached(benchmark::State& state)
{
    FormRecords records(World().form());
    std::size_t lines = 0;
    for (auto _ : state)
        lines = Rank(records, static_cast<int>(state.range(0)));
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_WorldRankingCached)->Arg(21)->Arg(23)->Arg(28)->Arg(29)->Unit(benchmark::kMillisecond);

void BM_WorldRankingLiteral(benchmark::State& state)
{
    LiteralRecords records;
    std::size_t lines = 0;
    for (auto _ : state)
        lines = Rank(records, static_cast<int>(state.range(0)));
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_WorldRankingLiteral)->Arg(21)->Arg(23)->Arg(28)->Arg(29)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole command from the menu item: hourglass, walk, order, window filled, shown modally and
// closed at once by a timer, MapBase put back.
void BM_WholeWorldRankingCommand(benchmark::State& state)
{
    TForm1& form = World().form();
    QAction* item = form.podlerozlohy1;
    for (auto _ : state) {
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        form.podleClick(item);
    }
}
BENCHMARK(BM_WholeWorldRankingCommand)->Unit(benchmark::kMillisecond);

// How many times slower the literal reading is.
void PrintRatios(const TimesReporter& reporter)
{
    for (const char* tag : {"21", "23", "28", "29"}) {
        const double* cached = reporter.time(std::string("BM_WorldRankingCached/") + tag);
        const double* literal = reporter.time(std::string("BM_WorldRankingLiteral/") + tag + "/iterations:3");
        if (cached && literal)
            std::printf("tag %s: literal fresh read / cached cursor = %.0f x (%.2f ms against %.1f ms)\n", tag,
                        *literal / *cached, *cached, *literal);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return RunAndCompare(argc, argv, PrintRatios);
}
