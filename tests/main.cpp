#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>

#include "platform/regional.h"
#include "support/userfolders.h"

namespace {
QtMessageHandler standardHandler = nullptr;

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
    // Qt wants a private runtime folder; CI machines often have none.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid()) {
        QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    }
    standardHandler = qInstallMessageHandler(QuietMessages);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orbelia");
    SetRegionalSettings(QLocale(QLocale::Czech, QLocale::Czechia));
    ::testing::InitGoogleTest(&argc, argv);
    // Whatever a test leaves unset, nothing the program keeps for the user reaches the real home.
    const TemporaryUserFolders user;
    return RUN_ALL_TESTS();
}
