#pragma once
#include <QEvent>
#include <QString>

class QWidget;

// Window services the program uses to reach its auxiliary windows by caption.
namespace windows {
// The message that asks a colour total window to recompute.
constexpr int RecomputeMessage = 0x8190;
QEvent::Type RecomputeEventType();

// The first visible or hidden top-level window whose caption is exactly `caption`, or nullptr.
QWidget* FindWindow(const QString& caption);
// Queues a close request; the window closes when pending messages are processed.
void PostCloseRequest(QWidget* window);
// Queues message `message` (only RecomputeMessage is known) for the window.
void PostMessage(QWidget* window, int message);
// Runs every pending message, deferred deletions included.
void ProcessMessages();
// The information box "Informace" that says where something was saved: `what` (such as
// "Vybarvení uloženo") " do souboru", a line break and the path as the system writes it. Blocks
// until the user closes it; `boxName` names the box for tests.
void ShowSavedTo(QWidget* parent, const QString& boxName, const QString& what, const QString& path);
} // namespace windows
