#pragma once
// While it lives, the user's home, data and configuration folders are folders of a temporary
// one, so that what the program keeps for the user lands there and never in the real home.
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <optional>

class TemporaryUserFolders {
public:
    TemporaryUserFolders()
    {
        EXPECT_TRUE(m_home.isValid());
        for (std::size_t i = 0; i < Variables.size(); ++i)
            if (qEnvironmentVariableIsSet(Variables[i]))
                m_saved[i] = qgetenv(Variables[i]);
        const QByteArray home = QFile::encodeName(m_home.path());
        qputenv("HOME", home);
        qputenv("XDG_DATA_HOME", home + "/.local/share");
        qputenv("XDG_CONFIG_HOME", home + "/.config");
    }
    ~TemporaryUserFolders()
    {
        for (std::size_t i = 0; i < Variables.size(); ++i) {
            if (m_saved[i])
                qputenv(Variables[i], *m_saved[i]);
            else
                qunsetenv(Variables[i]);
        }
    }
    TemporaryUserFolders(const TemporaryUserFolders&) = delete;
    TemporaryUserFolders& operator=(const TemporaryUserFolders&) = delete;

    QString home() const { return m_home.path(); }
    // The program's own data folder (Qt's AppDataLocation for "Orbelia").
    QString data() const { return m_home.path() + QStringLiteral("/.local/share/Orbelia"); }
    QString pictures() const { return m_home.path() + QStringLiteral("/Pictures"); }

private:
    static constexpr std::array<const char*, 3> Variables{"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    QTemporaryDir m_home;
    std::array<std::optional<QByteArray>, 3> m_saved;
};
