#include "platform/auxwindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

AuxiliaryWindow::AuxiliaryWindow(Qt::WindowFlags kind, QWidget* parent) : QDialog(parent)
{
    // Only the close button in the title bar; always on top of the main window.
    setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    // The main window's close ends the program; an auxiliary window never keeps it alive.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void AuxiliaryWindow::closeEvent(QCloseEvent* event)
{
    // Destroyed once the closing has finished, or only hidden.
    setAttribute(Qt::WA_DeleteOnClose, ReleaseOnClose);
    QDialog::closeEvent(event);
}

void AuxiliaryWindow::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own Escape only hides the window, which would leave a window that should
    // destroy itself alive.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
