/*
 * Sets the description before raising the alert, so a client answering the event reads the new
 * text.
 */
#include "access/announce.h"

#include <QAccessible>
#include <QWidget>

void Announce(QWidget* where, const QString& text)
{
    if (!where || !QAccessible::isActive())
        return;
    where->setAccessibleDescription(text);
    QAccessibleEvent alert(where, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
