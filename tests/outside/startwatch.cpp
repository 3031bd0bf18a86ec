// Starts a program and watches, through inotify, which files of one folder it opens while it
// runs; tells whether it is still running after the given time, then ends it.
//
//   orbelia_startwatch SECONDS FOLDER PROGRAM [ARGUMENTS...]
//
// Prints one line per file of FOLDER opened ("opened: Obrazek1.jpg"), "listed: FOLDER" when the
// folder itself was read, and "running after SECONDS s" or "ended after ...". Exit status 0 only
// when the program was still running at the end.
#include <sys/inotify.h>
#include <sys/wait.h>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

struct Seen {
    std::set<std::string> opened;
    bool listed = false;
};

void ReadEvents(int fd, Seen& seen)
{
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->mask & IN_OPEN) {
                if (event->len > 0)
                    seen.opened.insert(event->name);
                else if (event->mask & IN_ISDIR)
                    seen.listed = true;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SECONDS FOLDER PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    const char* folder = argv[2];

    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0 || ::inotify_add_watch(fd, folder, IN_OPEN) < 0) {
        std::perror("inotify");
        return 2;
    }

    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    if (child == 0) {
        ::execv(argv[3], argv + 3);
        std::perror(argv[3]);
        ::_exit(127);
    }

    Seen seen;
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::duration<double>(seconds);
    int status = 0;
    bool ended = false;
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
        ReadEvents(fd, seen);
        ended = ::waitpid(child, &status, WNOHANG) == child;
    }
    ReadEvents(fd, seen);

    for (const std::string& name : seen.opened)
        std::printf("opened: %s\n", name.c_str());
    if (seen.listed)
        std::printf("listed: %s\n", folder);
    if (ended) {
        const double after = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (WIFEXITED(status))
            std::printf("ended after %.1f s with exit status %d\n", after, WEXITSTATUS(status));
        else
            std::printf("ended after %.1f s by signal %d\n", after, WTERMSIG(status));
        return 1;
    }
    std::printf("running after %g s\n", seconds);
    ::kill(child, SIGTERM);
    bool reaped = false;
    for (int i = 0; i < 50 && !reaped; ++i) {
        reaped = ::waitpid(child, &status, WNOHANG) == child;
        if (!reaped)
            ::usleep(100 * 1000);
    }
    if (!reaped) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    return 0;
}
