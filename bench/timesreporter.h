#pragma once
// The console table, and each benchmark's real time per iteration kept for the comparisons a
// benchmark prints after its table.
#include "platform/regional.h"

#include <QApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of the benchmark of that full name ("BM_X/21"), or nullptr where it did not run
    // or took no time to speak of.
    const double* time(const std::string& name) const
    {
        const auto found = m_times.find(name);
        return found != m_times.end() && found->second > 0 ? &found->second : nullptr;
    }

private:
    std::map<std::string, double> m_times;
};

// The main of a benchmark program that compares: offscreen, with Czech regional settings, the
// benchmarks run, then `compare` prints what their times say.
inline int RunAndCompare(int argc, char** argv, void (*compare)(const TimesReporter&))
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetRegionalSettings(QLocale(QLocale::Czech, QLocale::Czechia));
    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    compare(reporter);
    return 0;
}
