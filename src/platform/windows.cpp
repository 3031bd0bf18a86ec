#include "platform/windows.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace windows {

QEvent::Type RecomputeEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType(QEvent::User + 0x190));
    return type;
}

QWidget* FindWindow(const QString& caption)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowTitle() == caption)
            return w;
    }
    return nullptr;
}

void PostCloseRequest(QWidget* window)
{
    QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
}

void PostMessage(QWidget* window, int message)
{
    if (message == RecomputeMessage)
        QCoreApplication::postEvent(window, new QEvent(RecomputeEventType()));
}

void ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace windows

void windows::ShowSavedTo(QWidget* parent, const QString& boxName, const QString& what, const QString& path)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Informace"),
                    what + QStringLiteral(" do souboru \r\n") + QDir::toNativeSeparators(path), QMessageBox::Ok, parent);
    box.setObjectName(boxName);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
