#include "platform/errors.h"

#include <QApplication>
#include <QMessageBox>

QString OrbeliaError::text() const
{
    if (m_file.isEmpty())
        return m_message;
    return m_message + QStringLiteral(":\n") + m_file;
}

void ShowErrorReport(const QString& text)
{
    // The hourglass of the failed command must not hang over the report.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorReport"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
