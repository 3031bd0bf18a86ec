#pragma once
// Where a window goes on the screen: pure rectangle arithmetic, in screen coordinates, for every
// window that must stay where the user can reach it.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window whose outer rectangle is `outer` goes so that it lies inside `area`: unchanged
// when it does; a window larger than the area keeps its top-left corner in it.
QPoint MoveInside(const QRect& outer, const QRect& area);

// Where a window of outer size `window` goes beside the window whose outer rectangle is
// `beside`, so that it hides nothing of it where it can: to its right, `gap` pixels past its
// right edge, where it fits there; else as far to its left; else over the top-right corner of
// `cover`, the part of `beside` that matters (a map, say). Its top is `beside`'s (`cover`'s over
// the corner), moved as little as keeps the window inside `area`, a screen's available area,
// where it always ends.
QPoint PlaceBeside(const QRect& beside, const QRect& cover, QSize window, const QRect& area, int gap = 8);

// A window's outer rectangle on the screen: its frame as the window system draws it, or the
// fixed frame model where that is larger (a window not shown yet has no frame).
QRect OuterGeometry(const QWidget& window);
