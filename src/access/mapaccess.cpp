/*
 * Answers what the map's accessible interfaces ask about a region by its index, and turns focus
 * moves and presses into accessibility events. Regions come from the keyboard's focus map, colours
 * from the bitmap's own pixels, and facts from the region's card record, kept until the map
 * resets. A press run through the watcher falls between two readings of the colours, and the
 * regions that differ make up the last change and the events sent.
 */
#include "access/mapaccess.h"

#include "access/mapaccessible.h"
#include "access/regiontexts.h"
#include "app/form1.h"
#include "app/mapimage.h"
#include "card/cardrecord.h"
#include "card/content.h"
#include "keys/mapkeyboard.h"
#include "paint/records.h"
#include "platform/commandscope.h"
#include "platform/errors.h"
#include "platform/regional.h"

#include <QAccessible>
#include <QStringList>

#include <exception>
#include <utility>

namespace {

// Assistive technology asks from the event loop, where no failure may arrive and no message box
// belongs: what cannot be read (a table or bitmap gone from the disk) reads as nothing.
template <typename F, typename T>
auto Quietly(F&& f, T fallback) -> T
{
    try {
        const CommandScope command;
        return std::forward<F>(f)();
    } catch (const std::exception&) {
        // Only exceptions derived from std::exception become the fallback; anything else still
        // leaves this function.
        return fallback;
    }
}

// A negative `child` makes the event speak for the map itself, zero or more for the region of that
// index.
void Send(MapImage* image, QAccessible::Event type, int child = -1)
{
    QAccessibleEvent event(image, type);
    if (child >= 0)
        event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

} // namespace

// The image is the QObject parent: MapFactory finds this object among its direct children, and it
// is deleted with the widget.
MapAccess::MapAccess(TForm1& form, MapKeyboard& keys) : QObject(form.Image1()), m_form(form), m_keys(keys)
{
    setObjectName(QStringLiteral("MapAccess1"));
    connect(&keys, &MapKeyboard::announced, this, &MapAccess::focusMoved);
    connect(&keys, &MapKeyboard::mapReset, this, &MapAccess::reset);
}

MapImage* MapAccess::image() const
{
    return m_form.Image1();
}

const FocusMap* MapAccess::regions()
{
    return Quietly([this] { return m_keys.regions(); }, static_cast<const FocusMap*>(nullptr));
}

int MapAccess::count()
{
    const FocusMap* map = regions();
    return map ? map->count() : 0;
}

bool MapAccess::valid(int index)
{
    return index >= 0 && index < count();
}

QString MapAccess::name(int index)
{
    const FocusMap* map = regions();
    if (!map || index < 0 || index >= map->count())
        return {};
    const bool hidden = m_keys.hidden();
    return FocusAnnouncement(map->regions(), index, map->order(hidden), hidden);
}

// The index must be valid: the focus map is used here without a null or range check.
TColor MapAccess::shownColour(int index)
{
    const QPoint seed = regions()->regions()[static_cast<std::size_t>(index)].seed;
    return std::as_const(*image()).bitmap().pixel(seed.x(), seed.y());
}

QString MapAccess::colour(int index)
{
    return valid(index) ? ColourCaption(shownColour(index)) : QString();
}

// Needs a valid index, as description() makes sure. A read that fails is kept as an empty string
// too, so the record is not tried again until reset() clears the list.
QString MapAccess::facts(int index)
{
    if (m_facts.size() != static_cast<std::size_t>(count()))
        m_facts.assign(static_cast<std::size_t>(count()), std::nullopt);
    std::optional<QString>& kept = m_facts[static_cast<std::size_t>(index)];
    if (!kept) {
        const int record = regions()->record(index);
        kept = Quietly(
            [&] {
                FormRecordCursor records(m_form);
                // Made before the cursor moves to the region's record, while the form still stands
                // on its own.
                const KeptCursor back(records);
                records.current() = record;
                return RegionFacts(CardContentOf(ReadCardRecord(m_form), CardFamilyOf(m_form.MapBase),
                                                 DecimalSeparator()));
            },
            QString());
    }
    return *kept;
}

QString MapAccess::description(int index)
{
    if (!valid(index))
        return {};
    // Where the question asks for the name, the facts could give it away as well as the name.
    return RegionDescription(colour(index), m_keys.hidden() ? QString() : facts(index));
}

QRect MapAccess::screenRect(int index)
{
    if (!valid(index))
        return {};
    // The box is first scaled to the widget; only its corner is then mapped to the screen, as the
    // size stays the same.
    const QRect shown = image()->widgetRect(regions()->box(index));
    if (shown.isEmpty())
        return {};
    return QRect(image()->mapToGlobal(shown.topLeft()), shown.size());
}

int MapAccess::focusedIndex() const
{
    return m_keys.focused();
}

bool MapAccess::focused(int index) const
{
    return index >= 0 && index == m_keys.focused() && image()->hasFocus();
}

// CreateAccess wraps `m_keys.press` in watchPress(), so a press made here announces its changes
// without further work.
void MapAccess::press(int index, Qt::MouseButton button)
{
    if (!valid(index) || !m_keys.press)
        return;
    const QPoint seed = regions()->regions()[static_cast<std::size_t>(index)].seed;
    // Asked by assistive technology, outside any of the program's own event entries.
    RunGuarded([&] { m_keys.press(button, seed); });
}

void MapAccess::watchPress(const std::function<void()>& press)
{
    if (!QAccessible::isActive()) {
        press();
        return;
    }
    // Taken before the press because the press may open another map, after which the old colours
    // and the new indexes would not belong together.
    const int generation = m_generation;
    const int n = count();
    std::vector<TColor> before;
    for (int i = 0; i < n; ++i)
        before.push_back(shownColour(i));
    press();
    if (generation != m_generation || n != count())
        return;
    QStringList changes;
    std::vector<int> changed;
    for (int i = 0; i < n; ++i)
        if (shownColour(i) != before[static_cast<std::size_t>(i)]) {
            changed.push_back(i);
            changes << ChangeAnnouncement(name(i), colour(i));
        }
    if (changed.empty())
        return;
    // Stored before any event goes out, since a client may answer at once by reading the map's
    // description, which is this text. With two regions changed it reads "Slovensko, Tmavě zelená;
    // Polsko, nenatřeno". A press that changes no colour leaves the earlier text standing.
    m_lastChange = changes.join(QStringLiteral("; "));
    for (const int i : changed)
        Send(image(), QAccessible::DescriptionChanged, i);
    Send(image(), QAccessible::DescriptionChanged);
    Send(image(), QAccessible::Alert);
}

void MapAccess::focusMoved()
{
    if (QAccessible::isActive() && m_keys.focused() >= 0)
        Send(image(), QAccessible::Focus, m_keys.focused());
}

void MapAccess::reset()
{
    // Must come before forgetStaleChildren(), which drops children only when it sees a different
    // generation. With no client listening the old children stay for now, and the next child() or
    // indexOfChild() call on the map drops them.
    ++m_generation;
    m_facts.clear();
    m_lastChange.clear();
    if (!QAccessible::isActive())
        return;
    // The regions of the map left go at once, so that no client reads them as this map's.
    if (const auto* map = dynamic_cast<MapAccessible*>(QAccessible::queryAccessibleInterface(image())))
        map->forgetStaleChildren();
    Send(image(), QAccessible::ObjectReorder);
}
