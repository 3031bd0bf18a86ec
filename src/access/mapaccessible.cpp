/*
 * Presents the map to Qt's accessibility layer as a list with one item for each region, and passes
 * the questions on to MapAccess. The factory makes the list interface; the list makes its items on
 * demand, registers them with Qt and keeps their ids. List and items each remember the map
 * generation they belong to: the list drops its items when that changes, and an item left from an
 * older map reports itself invalid and answers with empty values.
 */
#include "access/mapaccessible.h"

#include "access/mapaccess.h"
#include "app/mapimage.h"

#include <QWidget>
#include <QWindow>

#include <mutex>

namespace {

// Returning null leaves the object to Qt's other interfaces, so a map image without a MapAccess
// child reads as an ordinary widget.
QAccessibleInterface* MapFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("MapImage"))
        return nullptr;
    auto* image = qobject_cast<MapImage*>(object);
    if (!image)
        return nullptr;
    auto* access = image->findChild<MapAccess*>(QString(), Qt::FindDirectChildrenOnly);
    return access ? new MapAccessible(image, access) : nullptr;
}

} // namespace

void InstallMapAccessible()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(MapFactory); });
}

MapAccessible::MapAccessible(MapImage* image, MapAccess* access)
    : QAccessibleWidget(image, QAccessible::List), m_access(access)
{
}

// Registered interfaces sit in Qt's own cache and are not freed with the vector of ids, so each is
// deleted by its id.
MapAccessible::~MapAccessible()
{
    for (const QAccessible::Id id : m_children)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

void MapAccessible::forgetStaleChildren() const
{
    // Once the MapAccess is gone the generation counts as -1, which differs from any real one, so
    // children made earlier go then too.
    const int generation = m_access ? m_access->generation() : -1;
    if (generation == m_generation)
        return;
    for (const QAccessible::Id id : m_children)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    m_children.clear();
    m_generation = generation;
}

int MapAccessible::childCount() const
{
    return m_access ? m_access->count() : 0;
}

QAccessibleInterface* MapAccessible::child(int index) const
{
    forgetStaleChildren();
    if (index < 0 || index >= childCount())
        return nullptr;
    // Children may be asked for in any order: asking for index 5 first grows the list to six ids,
    // the first five still 0 and made when their turn comes.
    if (m_children.size() <= static_cast<std::size_t>(index))
        m_children.resize(static_cast<std::size_t>(index) + 1, 0);
    QAccessible::Id& id = m_children[static_cast<std::size_t>(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(
            new RegionAccessible(static_cast<MapImage*>(widget()), m_access, index, m_generation));
    return QAccessible::accessibleInterface(id);
}

// An item of an older map fails isValid() and gives -1, although its index may exist on the
// present map.
int MapAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    forgetStaleChildren();
    const auto* region = dynamic_cast<const RegionAccessible*>(child);
    if (!region || !region->isValid())
        return -1;
    return region->index();
}

QAccessibleInterface* MapAccessible::focusChild() const
{
    if (!m_access || !widget()->hasFocus())
        return nullptr;
    const int focused = m_access->focusedIndex();
    return focused >= 0 ? child(focused) : nullptr;
}

QString MapAccessible::text(QAccessible::Text t) const
{
    // The last change stands in for the widget's own description until the map resets, so a client
    // that reads it after the alert hears what the press did.
    if (t == QAccessible::Description && m_access && !m_access->lastChange().isEmpty())
        return m_access->lastChange();
    const QString own = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && own.isEmpty())
        return QStringLiteral("Mapa");
    return own;
}

RegionAccessible::RegionAccessible(MapImage* image, MapAccess* access, int index, int generation)
    : m_image(image), m_access(access), m_index(index), m_generation(generation)
{
}

// A client may hold an item after its map has closed. The index alone could then point at a region
// of the next map, so the generation has to match as well.
bool RegionAccessible::isValid() const
{
    return m_image && m_access && m_access->generation() == m_generation && m_index < m_access->count();
}

QWindow* RegionAccessible::window() const
{
    return m_image ? m_image->window()->windowHandle() : nullptr;
}

QAccessibleInterface* RegionAccessible::parent() const
{
    return m_image ? QAccessible::queryAccessibleInterface(m_image.data()) : nullptr;
}

QString RegionAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return m_access->name(m_index);
    case QAccessible::Description:
        return m_access->description(m_index);
    case QAccessible::Value:
        return m_access->colour(m_index);
    default:
        return {};
    }
}

QRect RegionAccessible::rect() const
{
    return isValid() ? m_access->screenRect(m_index) : QRect();
}

QAccessible::State RegionAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.focusable = true;
    s.focused = m_access->focused(m_index);
    // A region scrolled or zoomed to an empty rectangle counts as invisible, even while the map
    // widget is shown.
    if (!m_image->isVisible() || rect().isEmpty())
        s.invisible = true;
    return s;
}

void* RegionAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: with two base classes the action part lies at another address than the
    // object, and Qt takes the returned void pointer as that part.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList RegionAccessible::actionNames() const
{
    return {pressAction(), showMenuAction()};
}

// The press may open another map, and reset() then deletes this very item through
// forgetStaleChildren(). Nothing of the object may be used after the press returns.
void RegionAccessible::doAction(const QString& actionName)
{
    if (!isValid())
        return;
    if (actionName == pressAction())
        m_access->press(m_index, Qt::LeftButton);
    else if (actionName == showMenuAction())
        m_access->press(m_index, Qt::RightButton);
}

// These names match the keys that make the same two presses; an unknown action has no keys.
QStringList RegionAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Return")};
    if (actionName == showMenuAction())
        return {QStringLiteral("Menu")};
    return {};
}
