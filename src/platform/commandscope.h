#pragma once
#include <cstdint>

// One event entry as the record cursor sees it: a press, a menu item, a key, a button, a double
// click or a posted message, opened by the one boundary every handler runs through (RunGuarded).
// Nothing the user can rely on changes a table between two reads of one entry, so a table whose
// identity was checked within the entry is read again without asking the file system.
//
// Entries nest: a modal window's loop (a district card, a municipality list, a ranking) or the
// pending events processed inside a command run entries of their own, which check again. Once a
// nested entry ends, the entry around it goes on as a new stretch and checks again too, since the
// user had time to change a file meanwhile. Outside any entry (a pure caller, a benchmark) every
// read checks.
//
// The one piece of state is which stretch runs now; scopes open and close strictly nested on the
// user-interface thread, and each destructor puts back what its constructor changed.
class CommandScope {
public:
    CommandScope();
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

    // The stretch of event entry that runs now, or 0 outside any: no two stretches, however far
    // apart, share a number.
    static std::uint64_t Current();

private:
    bool m_outermost;
};
