#include "app/modewindow.h"

#include "app/form1.h"
#include "app/mapimage.h"
#include "platform/errors.h"
#include "platform/placement.h"

#include <QCloseEvent>

ModeWindow::ModeWindow(QWidget* mainWindow, const QString& objectName, const QString& title) : QDialog(mainWindow)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setModal(false);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void ModeWindow::askToEnd()
{
    // The owner ends the mode and closes this window as it does: that close asks nothing more.
    if (m_ending || !onEnd)
        return;
    m_ending = true;
    RunGuarded([&] { onEnd(); });
    m_ending = false;
}

void ModeWindow::reject()
{
    askToEnd();
}

void ModeWindow::closeEvent(QCloseEvent* event)
{
    askToEnd();
    QDialog::closeEvent(event);
}

void ModeWindow::showBeside(const TForm1& form)
{
    adjustSize();
    const QRect visible = form.VisibleMap();
    const QRect map(form.Image1()->mapToGlobal(visible.topLeft()), visible.size());
    move(PlaceBeside(OuterGeometry(form), map, OuterGeometry(*this).size(), form.ScreenArea()));
    show();
}

void ModeWindow::closeLater()
{
    hide();
    deleteLater();
}
