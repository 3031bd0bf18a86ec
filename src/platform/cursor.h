#pragma once
#include <QApplication>
#include <QCursor>

// Shows a screen cursor (the hourglass) for as long as the guard lives, also when a failure ends
// the command early. restore() puts the saved cursor back before the guard ends, e.g. before a
// modal window is shown.
class CursorGuard {
public:
    explicit CursorGuard(Qt::CursorShape shape = Qt::WaitCursor)
    {
        QApplication::setOverrideCursor(QCursor(shape));
    }
    ~CursorGuard() { restore(); }
    void restore()
    {
        if (m_active) {
            m_active = false;
            QApplication::restoreOverrideCursor();
        }
    }
    CursorGuard(const CursorGuard&) = delete;
    CursorGuard& operator=(const CursorGuard&) = delete;

private:
    bool m_active = true;
};
