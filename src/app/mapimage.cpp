#include "app/mapimage.h"

#include "platform/errors.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTimerEvent>
#include <QToolTip>

#include <algorithm>
#include <cstdint>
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
    update();
}

int MapSample(int target, int targetSize, int sourceSize)
{
    // floor((target + 0.5) * sourceSize / targetSize), in integers.
    const std::int64_t index = (2 * std::int64_t(target) + 1) * sourceSize / (2 * std::int64_t(targetSize));
    return int(std::clamp<std::int64_t>(index, 0, sourceSize - 1));
}

namespace {

// The smallest and the largest target pixel that samples a source pixel from first to last.
std::pair<int, int> TargetSpan(int first, int last, int targetSize, int sourceSize)
{
    const auto ceilDiv = [](std::int64_t a, std::int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); };
    const std::int64_t t = targetSize;
    const std::int64_t s = sourceSize;
    // Target p samples source floor((2p + 1) s / 2t): from `first` on when (2p + 1) s >= 2 first t,
    // up to `last` while (2p + 1) s < 2 (last + 1) t.
    const std::int64_t from = ceilDiv(2 * first * t - s, 2 * s);
    const std::int64_t to = ceilDiv(2 * (last + std::int64_t(1)) * t - s, 2 * s) - 1;
    return {int(std::clamp<std::int64_t>(from, 0, t)), int(std::clamp<std::int64_t>(to, -1, t - 1))};
}

} // namespace

QRect MapImage::widgetRect(const QRect& area) const
{
    if (area.isEmpty() || m_bitmap.isNull() || width() <= 0 || height() <= 0)
        return {};
    const auto [left, right] = TargetSpan(area.left(), area.right(), width(), m_bitmap.width());
    const auto [top, bottom] = TargetSpan(area.top(), area.bottom(), height(), m_bitmap.height());
    return QRect(QPoint(left, top), QPoint(right, bottom)).intersected(rect());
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
    const int bw = m_bitmap.width();
    const int bh = m_bitmap.height();
    QImage scaled(part.size(), QImage::Format_RGB32);
    std::vector<int> columns(static_cast<std::size_t>(part.width()));
    for (int i = 0; i < part.width(); ++i)
        columns[static_cast<std::size_t>(i)] = MapSample(part.left() + i, width(), bw);
    for (int j = 0; j < part.height(); ++j) {
        const QRgb* from = m_bitmap.row(MapSample(part.top() + j, height(), bh));
        auto* to = reinterpret_cast<QRgb*>(scaled.scanLine(j));
        for (int i = 0; i < part.width(); ++i)
            to[i] = from[columns[static_cast<std::size_t>(i)]];
    }
    return scaled;
}

void MapImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_bitmap.isNull()) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    // Only the exposed part is drawn. Every widget pixel shows the bitmap pixel its centre falls
    // on, computed here rather than by the painter's scaling, whose arithmetic depends on the
    // shape of the part it draws: a part drawn alone shows exactly what drawing the whole gives.
    const bool unscaled = width() == m_bitmap.width() && height() == m_bitmap.height();
    for (const QRect& part : event->region()) {
        const QRect inside = part.intersected(rect());
        if (inside.isEmpty())
            continue;
        if (unscaled)
            painter.drawImage(inside.topLeft(), m_bitmap.image(), inside);
        else
            painter.drawImage(inside.topLeft(), scaledPart(inside));
    }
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
    // The second press of a double click is a press of its own, where presses paint.
    if (secondPressCounts && !secondPressCounts()) {
        m_restTimer.stop();
        return;
    }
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
