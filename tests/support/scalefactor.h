#pragma once
// Tests on a screen with more device pixels than pixels. The scale factor (QT_SCALE_FACTOR) is
// read once, when the application is made, so such tests run in a process of their own: this
// test program run again with the factor set, for the child tests a filter names. A child test
// begins with SKIP_UNLESS_SCALED(): run with the rest of the suite, at no factor, it is skipped,
// and its parent test runs it where it means something.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace scalefactor {

// The factor this process runs at; 0 when none was set.
inline double OfThisRun()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 0.0;
}

// The screen the child runs on: this many pixels (not device pixels), so that windows and
// placements have the room a desktop gives them at any factor.
inline constexpr int ScreenWidth = 1600;
inline constexpr int ScreenHeight = 1000;

struct ChildRun {
    int exitCode = -1;
    int passed = 0;  // tests that ran and passed
    int skipped = 0; // tests that ran and were skipped
    QString output;
};

// Runs the tests `filter` names in this test program again, at `factor` (as QT_SCALE_FACTOR
// writes it).
inline ChildRun RunAt(const QString& factor, const QString& filter)
{
    ChildRun run;
    QTemporaryDir config;
    if (!config.isValid()) {
        run.output = QStringLiteral("no temporary folder for the screen's configuration");
        return run;
    }
    const double f = factor.toDouble();
    const QString screens = config.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly)) {
        run.output = QStringLiteral("the screen's configuration cannot be written");
        return run;
    }
    // The offscreen screen is measured in device pixels; the factor divides them.
    file.write(QStringLiteral(R"({"screens": [{"name": "scaled", "x": 0, "y": 0, "width": %1, "height": %2,
                   "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})")
                   .arg(std::lround(ScreenWidth * f))
                   .arg(std::lround(ScreenHeight * f))
                   .toUtf8());
    file.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screens);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    if (!child.waitForStarted(30000) || !child.waitForFinished(300000)) {
        child.kill();
        child.waitForFinished();
        run.output = QStringLiteral("the child did not run to its end: ") + child.errorString();
        return run;
    }
    run.output = QString::fromLocal8Bit(child.readAll());
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    // One line for each test as it ends, "[       OK ] Suite.Name (12 ms)"; the summary at the
    // end names them again, without the time.
    for (const QString& line : run.output.split(QLatin1Char('\n'))) {
        if (!line.trimmed().endsWith(QLatin1String(" ms)")))
            continue;
        if (line.startsWith(QLatin1String("[       OK ]")))
            ++run.passed;
        else if (line.startsWith(QLatin1String("[  SKIPPED ]")))
            ++run.skipped;
    }
    return run;
}

} // namespace scalefactor

#define SKIP_UNLESS_SCALED()                                                                                      \
    do {                                                                                                          \
        if (scalefactor::OfThisRun() == 0)                                                                        \
            GTEST_SKIP() << "runs at a scale factor, in a process of its own that its parent test starts";         \
    } while (false)
