#pragma once
// The user's data folder in a folder of the test's own (XDG_DATA_HOME, which QStandardPaths reads
// on every call), so that answers and results a test keeps are its own, also when one process
// runs many tests, and go away with the test.
#include <QByteArray>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TemporaryDataFolder {
public:
    TemporaryDataFolder() : m_before(qgetenv("XDG_DATA_HOME")), m_wasSet(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        EXPECT_TRUE(m_dir.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path()));
    }
    ~TemporaryDataFolder()
    {
        if (m_wasSet)
            qputenv("XDG_DATA_HOME", m_before);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_before;
    bool m_wasSet;
};
