#pragma once
// The map as assistive technology reads it: its regions (those the keyboard moves over), each
// with a name, a description and a place on the screen, and the events that tell a screen reader
// where the keyboard's focus went and what a press changed. It lives beside the map widget as
// its child, where the map's accessible interface finds it; with no assistive technology
// listening it sends nothing and reads nothing.
#include "platform/colour.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class FocusMap;
class MapImage;
class MapKeyboard;
class TForm1;

class MapAccess : public QObject {
    Q_OBJECT
public:
    MapAccess(TForm1& form, MapKeyboard& keys);

    MapImage* image() const;
    // Counts up whenever another map opens: regions read before belong to an older count.
    int generation() const { return m_generation; }
    int count();
    // Where the question asks for the name, only the region's place ("území 3 z 8").
    QString name(int index);
    // The colour it shows, then (unless the question asks for the name) what its card shows first.
    QString description(int index);
    QString colour(int index);
    // Its box on the map at the zoom, in screen coordinates.
    QRect screenRect(int index);
    bool focused(int index) const;
    int focusedIndex() const;
    // A press at the region's seed point, as Enter and the Menu key make it.
    void press(int index, Qt::MouseButton button);
    // What the last press changed, as it was announced.
    const QString& lastChange() const { return m_lastChange; }

    // Runs `press` and announces what it changed on the map.
    void watchPress(const std::function<void()>& press);

private:
    const FocusMap* regions();
    bool valid(int index);
    TColor shownColour(int index);
    QString facts(int index);
    void focusMoved();
    void reset();

    TForm1& m_form;
    MapKeyboard& m_keys;
    int m_generation = 0;
    std::vector<std::optional<QString>> m_facts; // by index, read once per map
    QString m_lastChange;
};
