#pragma once
#include "platform/bitmap.h"

#include <QBasicTimer>
#include <QPoint>
#include <QWidget>

#include <functional>

// The source pixel that target pixel `target` of a picture stretched from `sourceSize` pixels over
// `targetSize` shows: the one its centre falls on.
int MapSample(int target, int targetSize, int sourceSize);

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
    // The widget rectangle that shows the bitmap rectangle `area` at the widget's size, rounded
    // outward: every widget pixel whose sample falls in `area`.
    QRect widgetRect(const QRect& area) const;
    // Repaints what the bitmap changed since it was last shown.
    void showChanges();
    // The widget pixels of `part` as they show the bitmap stretched over the whole widget.
    QImage scaledPart(const QRect& part) const;
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Called for every press, the second press of a double click included unless
    // secondPressCounts says otherwise.
    std::function<void(Qt::MouseButton, int, int)> onMouseDown;
    std::function<bool()> secondPressCounts;

    // The text to show where the pointer rests, by widget coordinates; empty for none. The
    // pointer resting RestMs on a point shows it (mouse tracking must be on for the widget to
    // see the pointer move); once one shows, it follows the pointer at once.
    std::function<QString(QPoint)> toolTipAt;
    static constexpr int RestMs = 500;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Shows, changes or hides the tip for a widget point; false when there is no text there.
    bool showToolTip(QPoint at, QPoint global);

    Bitmap m_bitmap;
    int m_tag = 0;
    QBasicTimer m_restTimer;
    QPoint m_restAt;
    bool m_tipShown = false; // the tip on screen, if any, is ours
    bool m_changesQueued = false;
};
