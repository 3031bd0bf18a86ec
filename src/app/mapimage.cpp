#include "app/mapimage.h"

#include "paint/snap.h"
#include "platform/errors.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTextDocument>
#include <QTimerEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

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

Bitmap& MapImage::bitmap()
{
    if (!m_changesQueued) {
        m_changesQueued = true;
        QMetaObject::invokeMethod(this, &MapImage::showChanges, Qt::QueuedConnection);
    }
    return m_bitmap;
}

void MapImage::setBitmap(Bitmap bitmap)
{
    m_bitmap = std::move(bitmap);
    forgetRing();
    update();
}

void MapImage::setFocusShape(Mask shape, QRect area)
{
    update(focusRect());
    m_focusShape = std::move(shape);
    m_focusArea = m_focusShape.bits.empty() ? QRect() : area;
    forgetRing();
    update(focusRect());
}

QRect MapImage::focusRect() const
{
    if (m_focusArea.isEmpty())
        return {};
    const QRect shown = widgetRect(m_focusArea);
    if (shown.isEmpty())
        return {};
    return shown.adjusted(-RingWidth, -RingWidth, RingWidth, RingWidth) & rect();
}

void MapImage::forgetRing()
{
    m_ring = QImage();
}

const QImage& MapImage::ring() const
{
    const QRect at = focusRect();
    if (!m_ring.isNull() || at.isEmpty())
        return m_ring;
    // Which widget pixels show the region: by the very conversion the map is drawn with.
    Mask inside(at.size());
    const double sx = scaleX();
    const double sy = scaleY();
    std::vector<int> columns(static_cast<std::size_t>(at.width()));
    for (int i = 0; i < at.width(); ++i)
        columns[static_cast<std::size_t>(i)] = ShownPixel(at.left() + i, sx, m_bitmap.width()) - m_focusArea.left();
    const int w = m_focusShape.size.width();
    const int h = m_focusShape.size.height();
    for (int j = 0; j < at.height(); ++j) {
        const int row = ShownPixel(at.top() + j, sy, m_bitmap.height()) - m_focusArea.top();
        if (row < 0 || row >= h)
            continue;
        for (int i = 0; i < at.width(); ++i) {
            const int column = columns[static_cast<std::size_t>(i)];
            if (column >= 0 && column < w && m_focusShape.at(column, row))
                inside.set(i, j);
        }
    }
    m_ring = FocusRing(inside);
    return m_ring;
}

QPoint PointerPixel(QPointF position)
{
    const auto pixel = [](double v) {
        constexpr double most = std::numeric_limits<int>::max();
        constexpr double least = std::numeric_limits<int>::min();
        return std::isnan(v) ? 0 : static_cast<int>(std::clamp(std::floor(v), least, most));
    };
    return {pixel(position.x()), pixel(position.y())};
}

int WidgetPixelOfDevice(int device, double origin, double ratio)
{
    if (!(ratio > 0))
        return device;
    return static_cast<int>(std::floor((device - origin) / ratio));
}

int ShownPixel(int widget, double zoom, int size)
{
    return std::clamp(BitmapCoordinate(widget, zoom), 0, std::max(size - 1, 0));
}

std::pair<int, int> WidgetSpan(int first, int last, int widgetSize, double zoom, int size)
{
    // ShownPixel never falls along a side, so each end is found by bisection over the widget
    // pixels, with the very conversion the widget paints by: no second arithmetic to drift from it.
    const auto firstShowing = [&](int bitmapPixel) {
        int low = 0;
        int high = widgetSize;
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (ShownPixel(mid, zoom, size) >= bitmapPixel)
                high = mid;
            else
                low = mid + 1;
        }
        return low;
    };
    const int from = firstShowing(first);
    const int to = last >= size - 1 ? widgetSize - 1 : firstShowing(last + 1) - 1;
    return {from, to};
}

void MapImage::setZoom(double x, double y)
{
    if (x == m_zoomX && y == m_zoomY)
        return;
    m_zoomX = x;
    m_zoomY = y;
    forgetRing();
    update();
}

void MapImage::setTag(int tag)
{
    if ((tag > 0) != (m_tag > 0)) {
        forgetRing();
        update(); // the picture goes from stretched to zoomed or back
    }
    m_tag = tag;
}

void MapImage::resizeEvent(QResizeEvent* event)
{
    forgetRing();
    QWidget::resizeEvent(event);
}

double MapImage::scaleX() const
{
    if (m_tag > 0 && m_zoomX > 0)
        return m_zoomX;
    return m_bitmap.width() > 0 ? double(width()) / m_bitmap.width() : 1.0;
}

double MapImage::scaleY() const
{
    if (m_tag > 0 && m_zoomY > 0)
        return m_zoomY;
    return m_bitmap.height() > 0 ? double(height()) / m_bitmap.height() : 1.0;
}

QPoint MapImage::shownPixel(QPoint widget) const
{
    return {ShownPixel(widget.x(), scaleX(), m_bitmap.width()), ShownPixel(widget.y(), scaleY(), m_bitmap.height())};
}

QRect MapImage::widgetRect(const QRect& area) const
{
    const QRect inside = area.intersected(QRect(0, 0, m_bitmap.width(), m_bitmap.height()));
    if (inside.isEmpty() || width() <= 0 || height() <= 0)
        return {};
    const auto [left, right] = WidgetSpan(inside.left(), inside.right(), width(), scaleX(), m_bitmap.width());
    const auto [top, bottom] = WidgetSpan(inside.top(), inside.bottom(), height(), scaleY(), m_bitmap.height());
    if (left > right || top > bottom)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void MapImage::showChanges()
{
    m_changesQueued = false;
    const QRect changed = widgetRect(m_bitmap.takeChangedArea());
    if (!changed.isEmpty())
        update(changed);
}

QImage MapImage::scaledPart(const QRect& part) const
{
    return devicePart(part, QPointF(0, 0), 1.0);
}

QImage MapImage::devicePart(const QRect& device, QPointF origin, double ratio) const
{
    const int bw = m_bitmap.width();
    const int bh = m_bitmap.height();
    QImage scaled(device.size(), QImage::Format_RGB32);
    const double sx = scaleX();
    const double sy = scaleY();
    std::vector<int> columns(static_cast<std::size_t>(device.width()));
    for (int i = 0; i < device.width(); ++i)
        columns[static_cast<std::size_t>(i)] =
            ShownPixel(WidgetPixelOfDevice(device.left() + i, origin.x(), ratio), sx, bw);
    for (int j = 0; j < device.height(); ++j) {
        const QRgb* from = m_bitmap.row(ShownPixel(WidgetPixelOfDevice(device.top() + j, origin.y(), ratio), sy, bh));
        auto* to = reinterpret_cast<QRgb*>(scaled.scanLine(j));
        for (int i = 0; i < device.width(); ++i)
            to[i] = from[columns[static_cast<std::size_t>(i)]];
    }
    return scaled;
}

void MapImage::drawDevicePixels(QPainter& painter, const QRect& part) const
{
    const QTransform toDevice = painter.deviceTransform();
    const double ratio = toDevice.m11();
    const QPointF origin(toDevice.dx(), toDevice.dy());
    // Every device pixel that the part touches; the painter's clip keeps what is exposed.
    const QRectF touched = toDevice.mapRect(QRectF(part));
    const QRect device(QPoint(int(std::floor(touched.left())), int(std::floor(touched.top()))),
                       QPoint(int(std::ceil(touched.right())) - 1, int(std::ceil(touched.bottom())) - 1));
    if (device.isEmpty())
        return;
    QImage image = devicePart(device, origin, ratio);
    // Drawn at the ratio it was made for, the picture meets the device pixel for pixel.
    image.setDevicePixelRatio(ratio);
    painter.drawImage((QPointF(device.topLeft()) - origin) / ratio, image);
}

void MapImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_bitmap.isNull()) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    // Only the exposed part is drawn. Every widget pixel shows the bitmap pixel a press there
    // converts to, computed here rather than by the painter's scaling, whose arithmetic is its
    // own and depends on the shape of the part it draws: a part drawn alone shows exactly what
    // drawing the whole gives.
    // On a screen with more device pixels than widget pixels every device pixel gets its own.
    const bool deviceSized = painter.device()->devicePixelRatio() != 1.0;
    const bool unscaled = scaleX() == 1.0 && scaleY() == 1.0 && width() <= m_bitmap.width()
                          && height() <= m_bitmap.height();
    for (const QRect& part : event->region()) {
        const QRect inside = part.intersected(rect());
        if (inside.isEmpty())
            continue;
        if (deviceSized)
            drawDevicePixels(painter, inside);
        else if (unscaled)
            painter.drawImage(inside.topLeft(), m_bitmap.image(), inside);
        else
            painter.drawImage(inside.topLeft(), scaledPart(inside));
    }
    const QRect ringAt = focusRect();
    if (!ringAt.isEmpty() && event->region().intersects(ringAt)) {
        painter.setClipRegion(event->region());
        painter.drawImage(ringAt.topLeft(), ring());
    }
}

void MapImage::mousePressEvent(QMouseEvent* event)
{
    m_restTimer.stop();
    m_pressNote.clear();
    m_noteShown = false;
    if (onMouseDown) {
        const QPoint p = PointerPixel(event->position());
        RunGuarded([&] { onMouseDown(event->button(), p.x(), p.y()); });
    }
}

void MapImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press of its own, where presses paint.
    if (secondPressCounts && !secondPressCounts()) {
        m_restTimer.stop();
        return;
    }
    mousePressEvent(event);
}

void MapImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressNote.isEmpty()) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Taken here: passed on to the window, the release would close the tip it opens.
    event->accept();
    const QPoint at = PointerPixel(event->position());
    m_noteArea = QRect(at - QPoint(NoteReach, NoteReach), QSize(2 * NoteReach + 1, 2 * NoteReach + 1));
    QToolTip::showText(event->globalPosition().toPoint(), AsTipText(m_pressNote), this, m_noteArea);
    m_pressNote.clear();
    m_noteShown = QToolTip::isVisible();
    m_tipShown = false;
}

void MapImage::noteAfterPress(const QString& text)
{
    m_pressNote = text;
}

bool MapImage::noteHolds(QPoint at)
{
    if (m_noteShown && (!QToolTip::isVisible() || !m_noteArea.contains(at)))
        m_noteShown = false;
    return m_noteShown;
}

bool MapImage::event(QEvent* event)
{
    // The toolkit's own request for a tip (after its own resting time) gets the same answer.
    if (event->type() == QEvent::ToolTip && toolTipAt) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (noteHolds(help->pos()))
            return true;
        if (showToolTip(help->pos(), help->globalPos()))
            return true;
    }
    return QWidget::event(event);
}

void MapImage::mouseMoveEvent(QMouseEvent* event)
{
    if (toolTipAt && event->buttons() == Qt::NoButton && !noteHolds(PointerPixel(event->position()))) {
        m_restAt = PointerPixel(event->position());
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
