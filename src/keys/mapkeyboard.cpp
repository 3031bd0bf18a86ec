/*
 * Filters the map widget's events and turns keys into moves of the focus or presses at a region's
 * seed point. A key passes through actionFor(), which only decides, and then act(), which carries
 * it out; takeKey() sends keys from another window the same way. The FocusMap is made when first
 * needed, and m_focused is an index into it, so both are reset together when another map opens.
 * Each callback the window supplies is tested before it is called.
 */
#include "keys/mapkeyboard.h"

#include "app/mapimage.h"
#include "platform/errors.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

namespace {

// The keypad flag is ignored, so that Enter and the arrows of the keypad count as unmodified keys.
bool Plain(const QKeyEvent& key)
{
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// The widget is the parent too, so this object does not outlive the widget it points to.
MapKeyboard::MapKeyboard(MapImage* image) : QObject(image), m_image(image)
{
    image->setFocusPolicy(Qt::TabFocus);
    image->installEventFilter(this);
}

MapKeyboard::~MapKeyboard() = default;

void MapKeyboard::mapOpened()
{
    // The old regions go before mapReset is emitted, so a listener that asks for regions() in its
    // slot gets those of the new map.
    m_map.reset();
    clear();
    emit mapReset();
}

QString MapKeyboard::announcement() const
{
    if (!m_map)
        return {};
    return FocusAnnouncement(m_map->regions(), m_focused, m_map->order(hidden()), hidden());
}

MapKeyboard::Action MapKeyboard::actionFor(const QKeyEvent& key) const
{
    if (m_image->tag() <= 0)
        return Action::None;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return Plain(key) ? Action::Step : Action::None;
    default:
        break;
    }
    // Everything else acts only on a focused region; without one the keys mean what they
    // always meant.
    if (m_focused < 0)
        return Action::None;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return Plain(key) ? Action::Press : Action::None;
    case Qt::Key_Menu:
        return Plain(key) ? Action::ContextPress : Action::None;
    case Qt::Key_F10:
        // Exactly Shift: plain F10 gives None and is left to the window's menu shortcut.
        return (key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier ? Action::ContextPress : Action::None;
    default:
        break;
    }
    // Letters and digits go to a region of that name; "+", "-" and "*" stay the zoom's.
    const QString text = key.text();
    if (text.isEmpty() || !text.front().isLetterOrNumber() || hidden())
        return Action::None;
    // Shift is let through for capitals, and for layouts that need it to type digits; with Ctrl,
    // Alt or the like the key is no typed letter.
    if ((key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
        return Action::None;
    return Action::Letters;
}

void MapKeyboard::act(Action action, const QKeyEvent& key)
{
    switch (action) {
    case Action::Step: {
        // Only a step makes the map here. Presses and letters need a focused region, and nothing
        // can be focused before the map exists.
        if (!haveMap())
            return;
        // Down has no case of its own below; it is what remains of the keys that actionFor() calls
        // a step.
        FocusStep step = FocusStep::Down;
        switch (key.key()) {
        case Qt::Key_Left: step = FocusStep::Left; break;
        case Qt::Key_Right: step = FocusStep::Right; break;
        case Qt::Key_Up: step = FocusStep::Up; break;
        case Qt::Key_Home: step = FocusStep::First; break;
        case Qt::Key_End: step = FocusStep::Last; break;
        default: break;
        }
        // The origin counts only while no region is focused; otherwise an arrow starts from the
        // focused region's seed.
        const QPoint origin = viewCentre ? viewCentre() : QPoint();
        focus(StepFocus(m_map->regions(), m_focused, step, origin, m_map->order(hidden())));
        return;
    }
    case Action::Press:
    case Action::ContextPress:
        if (press && m_map && m_focused >= 0)
            press(action == Action::Press ? Qt::LeftButton : Qt::RightButton,
                  m_map->regions()[static_cast<std::size_t>(m_focused)].seed);
        return;
    case Action::Letters: {
        if (!m_map)
            return;
        // Letters typed in quick succession spell the start of one name.
        if (!m_typedAt.isValid() || m_typedAt.elapsed() > QApplication::keyboardInputInterval())
            m_typed.clear();
        m_typed += key.text();
        // Restarted at each letter, so the time allowed runs between two letters and not from the
        // first one.
        m_typedAt.start();
        // Always the order by name: actionFor() lets no letters through while the names are
        // hidden.
        const int found = FocusByLetters(m_map->regions(), m_focused, m_typed, m_map->order(false));
        if (found >= 0)
            focus(found);
        return;
    }
    case Action::None:
        return;
    }
}

bool MapKeyboard::haveMap()
{
    // When makeMap gives nothing, m_map stays empty and the next call tries again.
    if (!m_map && makeMap)
        m_map = makeMap();
    return m_map && m_map->count() > 0;
}

void MapKeyboard::focus(int index)
{
    // StepFocus gives -1 when there is nowhere to go; the focus and its ring then stay as they
    // were.
    if (!m_map || index < 0 || index >= m_map->count())
        return;
    m_focused = index;
    FocusMap::Shape shape = m_map->shape(index);
    // The order matters: the shape is set before focusRect() is read for the view, and m_focused
    // before announcement() puts the text together.
    m_image->setFocusShape(std::move(shape.mask), shape.area);
    if (follow) {
        const QPoint seed = m_map->regions()[static_cast<std::size_t>(index)].seed;
        follow(m_image->focusRect(), m_image->widgetRect(QRect(seed, QSize(1, 1))).center());
    }
    emit announced(announcement());
}

void MapKeyboard::clear()
{
    m_focused = -1;
    m_typed.clear();
    m_image->setFocusShape({}, {});
}

bool MapKeyboard::takeKey(QKeyEvent* key)
{
    const Action action = actionFor(*key);
    if (action == Action::None)
        return false;
    // The window comes first, since a widget in an inactive window gets the keyboard focus only
    // once its window is active.
    m_image->window()->activateWindow();
    m_image->setFocus(Qt::OtherFocusReason);
    RunGuarded([&] { act(action, *key); });
    return true;
}

bool MapKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_image)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // A key the map acts on now is the map's, before any shortcut of the window (the quiz's
        // Enter skips only while no region has the focus).
        auto* key = static_cast<QKeyEvent*>(event);
        if (actionFor(*key) == Action::None)
            break;
        // Accepting the override makes Qt send the key on as an ordinary KeyPress instead of
        // firing a shortcut. Nothing is acted on here, or the key would work twice.
        key->accept();
        return true;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const Action action = actionFor(*key);
        if (action == Action::None)
            break; // on to the window, which zooms with "+", "-" and "*"
        RunGuarded([&] { act(action, *key); });
        key->accept();
        return true;
    }
    case QEvent::ContextMenu:
        // The Menu key arrives as a key too, and presses there.
        if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            event->accept();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The mouse takes over: the ring goes until a key brings the focus back.
        clear();
        // The click is not taken, only noticed: it goes on to the map widget.
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
