#pragma once
// A mode that sets the user's work aside while it runs: the quiz, and whatever else shows its own
// map in place of the user's. One runs at a time. While one runs, every command that would change,
// save or show the user's work does nothing (TForm1::WorkSetAside() is the one guard they ask);
// presses on the map go to the mode. Ending it puts the user's work back.
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>

class AsideMode : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A press on the map at widget coordinates (any button).
    virtual void press(int x, int y) = 0;
    // A press at bitmap point `at`: the keyboard's, at a region's seed point.
    virtual void pressAt(QPoint at) = 0;
    // Puts the user's work back and closes the mode's windows; the mode answers nothing after it.
    virtual void end() = 0;

    // The picture the mode shows, which "Uložit obrázek…" (Ctrl+E) saves while the mode runs;
    // a mode without one leaves that command doing nothing, as every command of the user's work.
    virtual bool offersPicture() const { return false; }
    virtual std::optional<QImage> picture() const { return std::nullopt; }
    // What the picture's file is called after the map's name: "co umím" gives "07 Evropa - co umím.png".
    virtual QString pictureName() const { return {}; }

signals:
    // The mode's own window asks to end it (its "Konec", Escape, its close box).
    void endRequested();
};
