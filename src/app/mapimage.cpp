#include "app/mapimage.h"

#include "platform/errors.h"

#include <QMouseEvent>
#include <QPainter>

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
