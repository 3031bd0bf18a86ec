/*
 * Positions windows by plain rectangle arithmetic: PlaceBeside picks a candidate corner, and
 * MoveInside has the last word on both axes.
 */
#include "platform/placement.h"

#include "platform/frame.h"

#include <QWidget>

#include <algorithm>

QPoint MoveInside(const QRect& outer, const QRect& area)
{
    // The outer max wins when the window is too large: size 120 in a span of 100 from 0 gives
    // min(at, -20), then 0.
    const auto inside = [](int at, int size, int low, int span) {
        return std::max(low, std::min(at, low + span - size));
    };
    return {inside(outer.x(), outer.width(), area.x(), area.width()),
            inside(outer.y(), outer.height(), area.y(), area.height())};
}

QPoint PlaceBeside(const QRect& beside, const QRect& cover, QSize window, const QRect& area, int gap)
{
    // QRect::right() is the last pixel inside, hence the ones: width 50, gap 8, left of x = 100
    // covers 43 to 92.
    const auto fits = [&](int left) { return left >= area.left() && left + window.width() - 1 <= area.right(); };
    const int right = beside.right() + gap;
    const int left = beside.left() - gap - window.width() + 1;
    QPoint at;
    if (fits(right))
        at = QPoint(right, beside.top());
    else if (fits(left))
        at = QPoint(left, beside.top());
    else
        at = QPoint(cover.right() - window.width() + 1, cover.top());
    // Only the horizontal fit was tested above; the top may still need moving.
    return MoveInside(QRect(at, window), area);
}

QRect OuterGeometry(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    return {frame.topLeft(), frame.size().expandedTo(window.size() + QSize(frame::ExtraWidth, frame::ExtraHeight))};
}
