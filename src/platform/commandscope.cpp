#include "platform/commandscope.h"

namespace {

// The stretch that runs now (0: none), and the last number given to one.
std::uint64_t g_current = 0;
std::uint64_t g_lastNumber = 0;

} // namespace

CommandScope::CommandScope() : m_outermost(g_current == 0)
{
    g_current = ++g_lastNumber;
}

CommandScope::~CommandScope()
{
    // The enclosing entry goes on as a stretch of its own: what it checked before the nested
    // entry ran is checked again.
    g_current = m_outermost ? 0 : ++g_lastNumber;
}

std::uint64_t CommandScope::Current()
{
    return g_current;
}
