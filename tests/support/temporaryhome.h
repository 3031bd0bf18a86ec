#pragma once
// A fresh, empty home for one test process: HOME and the XDG folders point into a temporary
// folder, set before anything asks for them, and removed with everything written there when the
// process ends. Nothing a test does reaches the user's files (Qt's file-dialog history, the
// program's results and answers), and no test sees what another left behind.
//
// Qt's own test mode for standard paths is no substitute: it still writes below the real home.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <utility>
#include <vector>

class TemporaryHome {
public:
    TemporaryHome()
    {
        if (!m_dir.isValid())
            return;
        const QString root = m_dir.path();
        // Qt wants a private runtime folder: owner only.
        QDir(root).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(root + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        set("HOME", root + QStringLiteral("/home"));
        set("XDG_CONFIG_HOME", root + QStringLiteral("/home/.config"));
        set("XDG_DATA_HOME", root + QStringLiteral("/home/.local/share"));
        set("XDG_CACHE_HOME", root + QStringLiteral("/home/.cache"));
        set("XDG_STATE_HOME", root + QStringLiteral("/home/.local/state"));
        set("XDG_RUNTIME_DIR", root + QStringLiteral("/runtime"));
        QDir(root).mkpath(QStringLiteral("home"));
    }
    ~TemporaryHome()
    {
        for (const auto& [name, value] : m_before) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    // Removes everything written into the home, which stays: the next test starts with it empty.
    void empty() const
    {
        QDir home(this->home());
        for (const QFileInfo& entry : home.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    }
    QString home() const { return m_dir.path() + QStringLiteral("/home"); }
    // The program's own data folder (Qt's AppDataLocation for "Orbelia").
    QString data() const { return home() + QStringLiteral("/.local/share/Orbelia"); }
    QString pictures() const { return home() + QStringLiteral("/Pictures"); }

private:
    void set(const char* name, const QString& path)
    {
        m_before.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
        qputenv(name, QFile::encodeName(path));
    }

    QTemporaryDir m_dir;
    std::vector<std::pair<const char*, QByteArray>> m_before;
};
