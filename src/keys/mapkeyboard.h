#pragma once
// The map by keyboard: regions focused with the arrows, Home, End and typed letters, a focus ring
// drawn round the focused region, Enter or Space a left press and the Menu key or Shift+F10 a
// right press at its seed point. It watches the map widget; the window around the map says
// what a press does, whether names may show and how the view follows.
#include "keys/focusmap.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>

class MapImage;
class QKeyEvent;

class MapKeyboard : public QObject {
    Q_OBJECT
public:
    // Gives the map the keyboard focus by Tab (a click gives none) and watches its keys.
    explicit MapKeyboard(MapImage* image);
    ~MapKeyboard() override;

    // The open map's regions, made when a key first needs them; none while no map is open.
    std::function<std::unique_ptr<FocusMap>()> makeMap;
    // A press at a bitmap point.
    std::function<void(Qt::MouseButton, QPoint)> press;
    // Whether the names are the answers asked for now: letters then move nothing, and the focus
    // is told by its place alone.
    std::function<bool()> namesHidden;
    // The bitmap point at the centre of what the window shows: where the first arrow starts.
    std::function<QPoint()> viewCentre;
    // Shows the map widget's rectangle (or, where it is too large, its point) in the window.
    std::function<void(QRect, QPoint)> follow;

    // Another map is open: its regions are made anew, and none has the focus.
    void mapOpened();
    // The focused region, an index into map()->regions(); -1 for none.
    int focused() const { return m_focused; }
    const FocusMap* map() const { return m_map.get(); }
    // The open map's regions, made now where no key has needed them yet; none while no map is
    // open. Whoever reads the map without a key (assistive technology) asks here.
    const FocusMap* regions() { return haveMap() ? m_map.get() : nullptr; }
    // Whether the names are hidden now (namesHidden says).
    bool hidden() const { return namesHidden && namesHidden(); }
    // What tells the focused region to someone who cannot see the ring.
    QString announcement() const;
    // A key another window got that moves or presses on the map (the quiz window's arrows and,
    // while a region has the focus, Enter): the map's window is activated and the map takes the
    // focus and the key. False when the key is not the map's now.
    bool takeKey(QKeyEvent* key);

signals:
    // The focus moved: the text that announces it.
    void announced(const QString& text);
    // Another map is open: regions read before are gone.
    void mapReset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Action { None, Step, Press, ContextPress, Letters };
    Action actionFor(const QKeyEvent& key) const;
    void act(Action action, const QKeyEvent& key);
    bool haveMap();
    void focus(int index);
    void clear();

    MapImage* m_image;
    std::unique_ptr<FocusMap> m_map;
    int m_focused = -1;
    QString m_typed;
    QElapsedTimer m_typedAt;
};
