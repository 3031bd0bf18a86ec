#pragma once
// What the fuzz targets share: a check that turns a broken property into a finding, a private
// temporary folder for the files the parsers read, and Qt set up the way the program has it.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace fuzz {

// A broken property ends the run with the input as a finding, like a crash.
[[noreturn]] inline void Fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
    std::abort();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The target's own folder for the files it writes; removed when the run ends normally.
inline const QString& Folder()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/orbelia-fuzz-XXXXXX"));
    if (!dir.isValid())
        Fail("a temporary folder", __FILE__, __LINE__);
    static const QString path = dir.path() + QLatin1Char('/');
    return path;
}

// Writes `bytes` to the file `name` in the target's folder (replacing it) and returns its path.
// The old file is removed first: truncating it in place makes some file systems (ext4) write it
// back on close, which would cost every input milliseconds.
inline QString WriteFile(const QString& name, std::string_view bytes)
{
    const QString path = Folder() + name;
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        Fail("writing the input file", __FILE__, __LINE__);
    return path;
}

// Broken pictures make Qt's readers warn on nearly every input; the warnings would drown the
// fuzzer's own report. Fatal messages still abort.
inline void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

// A QApplication on the offscreen platform, made once and never destroyed, for targets that make
// widgets (picture readers and their plugins work without one). Qt gets arguments of its own,
// since it takes out the ones it knows and libFuzzer reads its flags from the same array after
// this.
inline void StartApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A home of the target's own: whatever Qt or the font cache keeps there never reaches the
    // user's files. Qt wants a private runtime folder; CI machines often have none.
    const QString runtime = Folder() + QStringLiteral("runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const QString home = Folder() + QStringLiteral("home");
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home + QStringLiteral("/.local/state")));
    qInstallMessageHandler(QuietMessages);
    static int argc = 1;
    static char name[] = "orbelia-fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

} // namespace fuzz

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::fuzz::Fail(#condition, __FILE__, __LINE__);                                          \
    } while (0)
