#pragma once
// A named pipe in place of a data file, and a watch on it: a reader that opens the pipe waits
// for a writer, so a helper thread keeps offering one. It notes whether anyone ever opened the
// pipe for reading, and releases such a reader (it reads the end of the data) instead of leaving
// the test to hang.
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class NamedPipe {
public:
    explicit NamedPipe(const QString& path) : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0644) == 0;
        EXPECT_TRUE(m_made) << m_path.constData();
        if (m_made)
            m_writer = std::thread([this] { offerWriter(); });
    }
    ~NamedPipe()
    {
        m_stop = true;
        if (m_writer.joinable())
            m_writer.join();
        if (m_made)
            ::unlink(m_path.constData());
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    // Whether the pipe was ever opened for reading.
    bool opened() const { return m_opened; }

private:
    void offerWriter()
    {
        while (!m_stop) {
            // Opening the writing end without waiting succeeds only while a reader has it open.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_opened = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    std::thread m_writer;
};
