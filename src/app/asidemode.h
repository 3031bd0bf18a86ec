#pragma once
// A mode that sets the user's work aside while it runs: the quiz, and whatever else shows its own
// map in place of the user's. One runs at a time. While one runs, every command that would change,
// save or show the user's work does nothing (TForm1::WorkSetAside() is the one guard they ask);
// presses on the map go to the mode. Ending it puts the user's work back.
#include "totals/document.h"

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

    // The picture the mode shows, with its legend, which "Uložit obrázek…" (Ctrl+E) saves and
    // "Tisk…" prints while the mode runs; a mode without one leaves those commands doing nothing,
    // as every command of the user's work.
    virtual bool offersPicture() const { return false; }
    virtual std::optional<MapDocument> document() const { return std::nullopt; }
    // What the picture's file is called after the map's name: "co umím" gives "07 Evropa - co umím.png";
    // empty: the map's name alone.
    virtual QString pictureName() const { return {}; }

signals:
    // The mode's own window asks to end it (its "Konec", Escape, its close box).
    void endRequested();
};

// The running mode when it has a picture of its own to save and print; none otherwise.
inline const AsideMode* PictureMode(const AsideMode* running)
{
    return running && running->offersPicture() ? running : nullptr;
}
