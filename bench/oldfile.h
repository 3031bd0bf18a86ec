#pragma once
// Makes a table written by a benchmark as old as the files of an installed program, so that the
// record cursor trusts its copy from the first read on: the modification time is put an hour
// back, and since the change time cannot be set, the benchmark waits until that is two seconds
// old as well (once per folder, before anything is timed).
#include <QFile>
#include <QString>

#include <chrono>
#include <ctime>
#include <thread>

#include <sys/stat.h>
#include <utime.h>

inline void MakeOld(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const std::time_t past = std::time(nullptr) - 3600;
    const utimbuf times{past, past};
    ::utime(native.constData(), &times);
    for (;;) {
        struct stat st {};
        if (::stat(native.constData(), &st) != 0 || std::time(nullptr) - st.st_ctim.tv_sec > 2)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}
