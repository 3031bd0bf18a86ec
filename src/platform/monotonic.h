#pragma once
#include <chrono>
#include <functional>

// The program's own clock: it runs on at one rate whatever the date is set to, so that "for two
// seconds" means two seconds even when the system's clock is set back or a file is dated ahead.
using MonotonicTime = std::chrono::steady_clock::time_point;

MonotonicTime MonotonicNow();

// While it lives, MonotonicNow() reads `clock` instead: a test or a benchmark lets time pass
// without waiting. Overrides nest; each puts back the clock it found.
class ScopedMonotonicClock {
public:
    explicit ScopedMonotonicClock(std::function<MonotonicTime()> clock);
    ~ScopedMonotonicClock();
    ScopedMonotonicClock(const ScopedMonotonicClock&) = delete;
    ScopedMonotonicClock& operator=(const ScopedMonotonicClock&) = delete;

private:
    std::function<MonotonicTime()> m_previous;
};
