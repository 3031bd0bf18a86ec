#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include <cstdio>

#include "platform/regional.h"
#include "support/temporaryhome.h"

namespace {
QtMessageHandler standardHandler = nullptr;

// Each test starts with an empty home, also when one process runs many of them (ctest runs each
// in a process of its own; a developer may run the whole program at once).
class EmptyHomeForEachTest : public ::testing::EmptyTestEventListener {
public:
    explicit EmptyHomeForEachTest(const TemporaryHome& home) : m_home(home) {}
    void OnTestStart(const ::testing::TestInfo&) override { m_home.empty(); }

private:
    const TemporaryHome& m_home;
};

// The offscreen platform reports, for every fixed-size window, that it cannot pass size hints on;
// that says nothing about the program.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}
} // namespace

int main(int argc, char** argv)
{
    // Widgets need a platform; the offscreen one needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every test process gets a home of its own (ctest runs each test as one process).
    const TemporaryHome home;
    if (!home.isValid()) {
        std::fprintf(stderr, "no temporary home can be made\n");
        return 1;
    }
    standardHandler = qInstallMessageHandler(QuietMessages);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orbelia");
    SetRegionalSettings(QLocale(QLocale::Czech, QLocale::Czechia));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EmptyHomeForEachTest(home));
    return RUN_ALL_TESTS();
}
