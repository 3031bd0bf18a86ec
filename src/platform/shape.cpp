#include "platform/shape.h"

#include "platform/bitmap.h"

#include <QPainter>

TShape::TShape(const QString& name, QWidget* parent, TColor fill, TColor outline)
    : QWidget(parent), m_fill(fill), m_outline(outline)
{
    setObjectName(name);
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(Bitmap::toQRgb(m_outline)), 1));
    painter.setBrush(QColor(Bitmap::toQRgb(m_fill)));
    // The outline runs inside the widget's bounds.
    painter.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
}
