#pragma once
// Scrolling for a map that outgrows the screen. Image1 always keeps the size of the map at its
// zoom. While the window for it fits the screen's available area, Image1 is the main window's
// client area and this view is not used; when it does not, the window takes the largest size
// that fits and this view scrolls Image1 inside it.
#include "platform/placement.h" // MoveInside

#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QSize>

// Whether a main window whose own size (client area and menu bar) is `window` fits `available`
// with a frame that adds `frame` to it.
bool WindowFits(QSize window, QSize frame, QSize available);

// A main window that shows as much of a `map` (Image1's size) as fits, and the scroll bars it
// needs: `menuBar` is the height of the menu bar above the view, `largest` the largest window
// that fits the screen (frame excluded), `bars` the width of a vertical and the height of a
// horizontal scroll bar. A side that fits is not cut: it grows by the bar the other side needs,
// as far as it can, and where it cannot, it needs a bar of its own.
struct ScrolledWindow {
    QSize size;
    bool horizontalBar = false;
    bool verticalBar = false;
};
ScrolledWindow ScrolledWindowFor(QSize map, int menuBar, QSize largest, QSize bars);

// The scrolling view around Image1 ("ScrollBox1"). The wheel scrolls vertically and, with Shift,
// horizontally; with Ctrl it passes the wheel on to the main window, which zooms.
class MapView : public QScrollArea {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent = nullptr);

    // The whole map: so the main window's own measure of the window it wants is the same
    // whether the map scrolls or not.
    QSize sizeHint() const override;

    // The scroll bars the window's size leaves room for.
    void showBars(bool horizontal, bool vertical);
    // The part of the map the view shows, in the map widget's coordinates.
    QRect visiblePart() const;
    // Scrolls so that the map widget's point `mapPoint` shows at the view's point `viewPoint`,
    // as far as the map reaches.
    void scrollToShow(QPointF mapPoint, QPoint viewPoint);
    // Scrolls as little as shows the map widget's rectangle `area` whole, or where it is larger
    // than the view, its point `point` well inside the view.
    void showArea(QRect area, QPoint point);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
