#include "app/mapimage.h"

#include "platform/errors.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTimerEvent>
#include <QToolTip>

namespace {

// A tip shows its text as rich text when it looks like HTML; names from a table are shown
// literally whatever they look like.
QString AsTipText(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

MapImage::MapImage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapImage::setBitmap(Bitmap bitmap)
{
    m_bitmap = std::move(bitmap);
    update();
}

void MapImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_bitmap.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), m_bitmap.image());
}

void MapImage::mousePressEvent(QMouseEvent* event)
{
    m_restTimer.stop();
    if (onMouseDown) {
        const QPoint p = event->position().toPoint();
        RunGuarded([&] { onMouseDown(event->button(), p.x(), p.y()); });
    }
}

void MapImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press of its own.
    mousePressEvent(event);
}

bool MapImage::event(QEvent* event)
{
    // The toolkit's own request for a tip (after its own resting time) gets the same answer.
    if (event->type() == QEvent::ToolTip && toolTipAt) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (showToolTip(help->pos(), help->globalPos()))
            return true;
    }
    return QWidget::event(event);
}

void MapImage::mouseMoveEvent(QMouseEvent* event)
{
    if (toolTipAt && event->buttons() == Qt::NoButton) {
        m_restAt = event->position().toPoint();
        if (m_tipShown && QToolTip::isVisible())
            showToolTip(m_restAt, event->globalPosition().toPoint());
        else
            m_restTimer.start(RestMs, this);
    }
    QWidget::mouseMoveEvent(event);
}

void MapImage::leaveEvent(QEvent* event)
{
    m_restTimer.stop();
    QWidget::leaveEvent(event);
}

void MapImage::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_restTimer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_restTimer.stop();
    if (rect().contains(m_restAt))
        showToolTip(m_restAt, mapToGlobal(m_restAt));
}

bool MapImage::showToolTip(QPoint at, QPoint global)
{
    const QString text = toolTipAt ? toolTipAt(at) : QString();
    if (text.isEmpty()) {
        if (m_tipShown)
            QToolTip::hideText();
        m_tipShown = false;
        return false;
    }
    QToolTip::showText(global, AsTipText(text), this);
    m_tipShown = true;
    return true;
}
