#include "platform/speedbutton.h"

#include <QHelpEvent>
#include <QToolTip>

TSpeedButton::TSpeedButton(const QString& name, QWidget* parent) : QToolButton(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QString TSpeedButton::shownHint() const
{
    if (toolTip().isEmpty() || shortcut().isEmpty())
        return toolTip();
    return QStringLiteral("%1 (%2)").arg(toolTip(), shortcut().toString(QKeySequence::NativeText));
}

bool TSpeedButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shownHint(), this);
        return true;
    }
    return QToolButton::event(event);
}
