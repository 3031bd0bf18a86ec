#include "app/mapview.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

bool WindowFits(QSize window, QSize frame, QSize available)
{
    return window.width() + frame.width() <= available.width() && window.height() + frame.height() <= available.height();
}

ScrolledWindow ScrolledWindowFor(QSize map, int menuBar, QSize largest, QSize bars)
{
    const int width = map.width();
    const int height = map.height() + menuBar;
    bool horizontal = width > largest.width();
    bool vertical = height > largest.height();
    // One bar can bring the other, which then brings nothing more.
    horizontal = horizontal || (vertical && width + bars.width() > largest.width());
    vertical = vertical || (horizontal && height + bars.height() > largest.height());
    horizontal = horizontal || (vertical && width + bars.width() > largest.width());
    return {{std::min(width + (vertical ? bars.width() : 0), largest.width()),
             std::min(height + (horizontal ? bars.height() : 0), largest.height())},
            horizontal,
            vertical};
}

MapView::MapView(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("ScrollBox1"));
    // The view is the client area: no frame of its own, the map at its top-left corner.
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MapView::showBars(bool horizontal, bool vertical)
{
    // Decided with the window's size rather than by the view afterwards, which would show them
    // only once the events queued meanwhile have run.
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

QSize MapView::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const int f = 2 * frameWidth();
    return widget()->size() + QSize(f, f);
}

QRect MapView::visiblePart() const
{
    if (!widget())
        return {};
    return QRect(widget()->mapFrom(viewport(), QPoint(0, 0)), viewport()->size()) & widget()->rect();
}

void MapView::scrollToShow(QPointF mapPoint, QPoint viewPoint)
{
    const auto offset = [](double v) {
        constexpr double most = std::numeric_limits<int>::max();
        return static_cast<int>(std::clamp(std::nearbyint(v), -most, most));
    };
    // The bars keep their values within the map.
    horizontalScrollBar()->setValue(offset(mapPoint.x() - viewPoint.x()));
    verticalScrollBar()->setValue(offset(mapPoint.y() - viewPoint.y()));
}

void MapView::showArea(QRect area, QPoint point)
{
    const QSize view = viewport()->size();
    if (area.width() <= view.width() && area.height() <= view.height()) {
        const QPoint centre = area.center();
        ensureVisible(centre.x(), centre.y(), area.width() / 2 + 1, area.height() / 2 + 1);
        return;
    }
    ensureVisible(point.x(), point.y(), view.width() / 4, view.height() / 4);
}

void MapView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // Zooming is the main window's: the wheel goes on to it.
        event->ignore();
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        // Shift turns the wheel sideways. The horizontal bar takes a vertical turn as its own;
        // the modifier is left out, as a bar would scroll by whole pages with it.
        const QPoint turn = event->angleDelta().y() != 0 ? QPoint(0, event->angleDelta().y()) : event->angleDelta();
        QWheelEvent sideways(event->position(), event->globalPosition(), QPoint(), turn, event->buttons(),
                             event->modifiers() & ~Qt::ShiftModifier, event->phase(), event->inverted(),
                             event->source());
        QCoreApplication::sendEvent(horizontalScrollBar(), &sideways);
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}
