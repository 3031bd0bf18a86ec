// Visiting every record of a region table and reading X and Y of each, as a click does: through
// the record cursor, and through a literal reading that opens and scans the file for every
// field, the way the table format would be read without a cached copy.
#include "app/form1.h"
#include "settled.h"
#include "data/rules.h"
#include "data/table.h"
#include "platform/commandscope.h"
#include "platform/files.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

struct Fixture {
    QTemporaryDir dir;
    QString base;
    int records = 0;

    explicit Fixture(int n) : records(n)
    {
        base = dir.path() + QStringLiteral("/07 Svet");
        std::string content = "Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel;Anglicky;Mistne;Rok;HDP;Net;Telefon;MPZ\r\n";
        for (int i = 1; i <= n; ++i)
            content += std::to_string(i) + ";Stat " + std::to_string(i) + ";0;" + std::to_string(i * 3) + ";"
                       + std::to_string(i * 2) + ";12345.5;6789012;State;Staat;1918;24000;.st;420;ST\r\n";
        QFile f(base + ".csv");
        f.open(QIODevice::WriteOnly);
        f.write(content.data(), static_cast<qint64>(content.size()));
        f.close();
    }
};

// One table per size, written once.
Fixture& FixtureOf(int n)
{
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    auto& f = fixtures[n];
    if (!f)
        f = std::make_unique<Fixture>(n);
    return *f;
}

// The literal reading of one field: open the file, find the column in the header, read lines to
// the record, cut the field.
std::string LiteralField(const QString& path, int record, std::string_view column)
{
    std::ifstream in(QFile::encodeName(path).constData(), std::ios::binary);
    std::string header;
    std::getline(in, header);
    const int index = FindColumn(header, column);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t semi = line.find(';');
        if (semi == std::string::npos || IntegerRule(std::string_view(line).substr(0, semi)) != record)
            continue;
        std::size_t start = 0;
        for (int i = 0; i < index; ++i) {
            start = line.find(';', start);
            if (start == std::string::npos)
                return {};
            ++start;
        }
        return line.substr(start, line.find(';', start) - start).substr(0, 255);
    }
    return {};
}

long VisitEveryRecord(TForm1& form)
{
    long sum = 0;
    const int n = form.CSV_Pocet();
    for (int i = 1; i <= n; ++i) {
        form.CurrentRecord = i;
        sum += form.CSV_Int("X") + form.CSV_Int("Y");
    }
    return sum;
}

// Outside any command, as a pure caller reads: every read checks the table's identity.
void VisitThroughCursor(benchmark::State& state)
{
    Fixture& fixture = FixtureOf(static_cast<int>(state.range(0)));
    TForm1 form(fixture.dir.path());
    form.MapBase = fixture.base;
    SettleTable(form);
    for (auto _ : state)
        benchmark::DoNotOptimize(VisitEveryRecord(form));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Within one command, as a press reads: the identity is checked once.
void VisitThroughCursorInOneCommand(benchmark::State& state)
{
    Fixture& fixture = FixtureOf(static_cast<int>(state.range(0)));
    TForm1 form(fixture.dir.path());
    form.MapBase = fixture.base;
    SettleTable(form);
    for (auto _ : state) {
        const CommandScope command;
        benchmark::DoNotOptimize(VisitEveryRecord(form));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void VisitThroughLiteralReads(benchmark::State& state)
{
    Fixture& fixture = FixtureOf(static_cast<int>(state.range(0)));
    const QString path = fixture.base + ".csv";
    for (auto _ : state) {
        long sum = 0;
        const int n = fixture.records;
        for (int i = 1; i <= n; ++i)
            sum += IntegerRule(LiteralField(path, i, "X")) + IntegerRule(LiteralField(path, i, "Y"));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(VisitThroughCursor)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(VisitThroughCursorInOneCommand)->Arg(300)->Arg(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK(VisitThroughLiteralReads)->Arg(300)->Unit(benchmark::kMicrosecond);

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
