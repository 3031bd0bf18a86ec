#pragma once
#include "keys/regionshape.h"
#include "platform/bitmap.h"

#include <QBasicTimer>
#include <QPoint>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <utility>

class QPainter;

// The bitmap pixel that widget pixel `widget` shows along one side of a bitmap `size` pixels long
// shown at `zoom`: the one a press there converts to (BitmapCoordinate), so that what the user
// presses is what the user sees. Past the bitmap's end (the last widget pixels convert to `size`
// at zooms above 2) it is the last pixel.
int ShownPixel(int widget, double zoom, int size);

// The widget pixels, first to last, that show bitmap pixels `first` to `last` along one side
// `widgetSize` pixels long; first > last when none does.
std::pair<int, int> WidgetSpan(int first, int last, int widgetSize, double zoom, int size);

// The widget pixel that a pointer at `position` lies in. On a screen with more device pixels
// than widget pixels the pointer stands between widget pixels (at 2.5 on the third one): a press
// there presses the pixel it lies in, never the next one that rounding would give.
QPoint PointerPixel(QPointF position);

// The widget pixel along one side that device pixel `device` lies in, where the widget's
// origin lies at device coordinate `origin` and a widget pixel is `ratio` device pixels: the
// one a pointer on that device pixel reports (PointerPixel).
int WidgetPixelOfDevice(int device, double origin, double ratio);

// Image1: shows a Bitmap stretched over the whole widget without smoothing, and reports mouse
// presses in widget coordinates. Its tag is the map-open flag.
class MapImage : public QWidget {
    Q_OBJECT
public:
    explicit MapImage(QWidget* parent = nullptr);

    // Whoever takes the bitmap may paint on it: what it changed is shown once the events already
    // queued have been handled, by repainting just the part of the widget that shows it.
    Bitmap& bitmap();
    const Bitmap& bitmap() const { return m_bitmap; }
    void setBitmap(Bitmap bitmap);
    // The zoom a press divides by. While a map is open (tag above 0) every widget pixel shows
    // the bitmap pixel a press there converts to; before, the start picture stretches over the
    // whole widget.
    void setZoom(double x, double y);
    // The bitmap pixel that widget pixel `widget` shows.
    QPoint shownPixel(QPoint widget) const;
    // The widget rectangle that shows the bitmap rectangle `area`: every widget pixel that shows
    // one of its pixels, and no other.
    QRect widgetRect(const QRect& area) const;
    // Repaints what the bitmap changed since it was last shown.
    void showChanges();
    // The widget pixels of `part` as the widget shows them.
    QImage scaledPart(const QRect& part) const;
    // The device pixels `device` as the widget shows them, where the widget's origin lies at
    // device point `origin` and a widget pixel is `ratio` device pixels: each shows the bitmap
    // pixel that a press on it converts to, so nothing is blended and nothing is blurred.
    QImage devicePart(const QRect& device, QPointF origin, double ratio) const;
    int tag() const { return m_tag; }
    void setTag(int tag);

    // The keyboard's focus (src/keys): a ring drawn over the map at its zoom, never into the
    // bitmap, round the pixels of `shape`, which lies on the bitmap at `area`. An empty shape
    // draws none.
    void setFocusShape(Mask shape, QRect area);
    // The widget rectangle the ring covers; empty without one.
    QRect focusRect() const;

    // Called for every press, the second press of a double click included unless
    // secondPressCounts says otherwise.
    std::function<void(Qt::MouseButton, int, int)> onMouseDown;
    std::function<bool()> secondPressCounts;

    // The text to show where the pointer rests, by widget coordinates; empty for none. The
    // pointer resting RestMs on a point shows it (mouse tracking must be on for the widget to
    // see the pointer move); once one shows, it follows the pointer at once.
    std::function<QString(QPoint)> toolTipAt;
    static constexpr int RestMs = 500;

    // A word about the press being handled, shown as a tip beside the pointer once the button
    // is released (the release would close a tip shown before it). It stays while the pointer
    // keeps within NoteReach pixels of where it showed, the name under the pointer waiting
    // meanwhile. The next press drops a note not shown yet.
    void noteAfterPress(const QString& text);
    static constexpr int NoteReach = 8;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Shows, changes or hides the tip for a widget point; false when there is no text there.
    bool showToolTip(QPoint at, QPoint global);
    // Whether the note after a press still shows with the pointer at `at`; once it does not,
    // the names take over again.
    bool noteHolds(QPoint at);
    // The ring at the zoom the map shows now, made when it is first drawn.
    void forgetRing();
    const QImage& ring() const;
    // Draws the widget pixels of `part` in device pixels of their own, where a widget pixel is
    // more (or less) than one device pixel.
    void drawDevicePixels(QPainter& painter, const QRect& part) const;
    // The zoom each side shows the bitmap at: the press's while a map is open, else the stretch.
    double scaleX() const;
    double scaleY() const;

    Bitmap m_bitmap;
    int m_tag = 0;
    double m_zoomX = 1.0;
    double m_zoomY = 1.0;
    QBasicTimer m_restTimer;
    QPoint m_restAt;
    bool m_tipShown = false; // the tip on screen, if any, is ours
    QString m_pressNote;     // to show when the button is released
    bool m_noteShown = false;
    QRect m_noteArea;        // where the pointer may move with the note kept
    bool m_changesQueued = false;
    Mask m_focusShape;
    QRect m_focusArea;
    mutable QImage m_ring;
};
