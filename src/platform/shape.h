#pragma once
#include "platform/colour.h"

#include <QWidget>

// An ellipse filling the widget: a solid fill with a one-pixel outline.
class TShape : public QWidget {
    Q_OBJECT
public:
    TShape(const QString& name, QWidget* parent, TColor fill = 0xC0C0C0, TColor outline = 0x000000);

    TColor fill() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor m_fill;
    TColor m_outline;
};
