#pragma once
#include <QToolButton>

// A push button with a picture that never takes the keyboard focus; its hint shows on hover
// and its tag tells the handler shared by several buttons which one was clicked.
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    TSpeedButton(const QString& name, QWidget* parent);
    int Tag = 0;
};
