#pragma once
#include <QToolButton>

// A push button with a picture that never takes the keyboard focus; its hint shows on hover
// and its tag tells the handler shared by several buttons which one was clicked. Having no
// focus, it is pressed from the keyboard by a key of its own (setShortcut), which its hint
// names as it shows: the hint itself (toolTip()) stays as it was given.
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    TSpeedButton(const QString& name, QWidget* parent);
    int Tag = 0;

    // The hint as it shows: "Neoddělená území (S)".
    QString shownHint() const;

protected:
    bool event(QEvent* event) override;
};
