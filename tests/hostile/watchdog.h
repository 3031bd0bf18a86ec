#pragma once
// Ends the test process when one step takes far longer than any step may: a command that hangs
// (an endless loop, a read that never returns, a modal window nobody can close) must fail the
// test instead of stalling the whole run. The watch runs on a thread of its own, so it fires
// also while the user-interface thread is stuck in a system call or a loop of its own.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : m_limit(limit), m_thread([this] { watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Watches one step from now on; the step ends with the next arm() or disarm().
    void arm(const std::string& step)
    {
        {
            std::lock_guard lock(m_mutex);
            m_step = step;
            m_deadline = std::chrono::steady_clock::now() + m_limit;
            m_armed = true;
        }
        m_changed.notify_all();
    }
    void disarm()
    {
        {
            std::lock_guard lock(m_mutex);
            m_armed = false;
        }
        m_changed.notify_all();
    }

    // Arms for the span of one scope.
    class Step {
    public:
        Step(Watchdog& dog, const std::string& step) : m_dog(dog) { m_dog.arm(step); }
        ~Step() { m_dog.disarm(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        Watchdog& m_dog;
    };

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (m_stopping)
                return;
            if (!m_armed) {
                m_changed.wait(lock);
                continue;
            }
            const auto deadline = m_deadline;
            if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout && m_armed && !m_stopping
                && m_deadline == deadline) {
                std::fprintf(stderr, "\nWATCHDOG: '%s' did not finish within %lld s: the program hangs.\n",
                             m_step.c_str(), static_cast<long long>(m_limit.count()));
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_step;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_armed = false;
    bool m_stopping = false;
    std::thread m_thread; // last: starts once everything above exists
};
