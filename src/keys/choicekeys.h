#pragma once
// The keys that choose among the answers a window offers: 1 to 6, on the main keys or the
// keypad, without modifiers.
#include <QKeyEvent>

constexpr int ChoiceKeyCount = 6;

// The choice a key makes, 0 for "1"; -1 for any other key.
inline int ChoiceOfKey(const QKeyEvent& key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return -1;
    const int choice = key.key() - Qt::Key_1;
    return choice >= 0 && choice < ChoiceKeyCount ? choice : -1;
}
