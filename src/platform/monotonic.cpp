#include "platform/monotonic.h"

#include <utility>

namespace {

// Empty unless an override lives.
std::function<MonotonicTime()> g_override;

} // namespace

MonotonicTime MonotonicNow()
{
    return g_override ? g_override() : std::chrono::steady_clock::now();
}

ScopedMonotonicClock::ScopedMonotonicClock(std::function<MonotonicTime()> clock)
    : m_previous(std::exchange(g_override, std::move(clock)))
{
}

ScopedMonotonicClock::~ScopedMonotonicClock()
{
    g_override = std::move(m_previous);
}
