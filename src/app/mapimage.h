#pragma once
#include "platform/bitmap.h"

#include <QWidget>

#include <functional>

// Image1: shows a Bitmap stretched over the whole widget without smoothing, and reports mouse
// presses in widget coordinates. Its tag is the map-open flag.
class MapImage : public QWidget {
    Q_OBJECT
public:
    explicit MapImage(QWidget* parent = nullptr);

    Bitmap& bitmap() { return m_bitmap; }
    void setBitmap(Bitmap bitmap);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Called for every press, the second press of a double click included.
    std::function<void(Qt::MouseButton, int, int)> onMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Bitmap m_bitmap;
    int m_tag = 0;
};
