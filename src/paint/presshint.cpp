/*
 * Repeats the press's border snap on the bitmap as the press left it and turns the colour found
 * there into a note, or into nothing.
 */
#include "paint/presshint.h"

#include "paint/snap.h"
#include "platform/bitmap.h"

std::optional<QString> WhyPressChangesNothing(const Bitmap& bitmap, QPoint at, TColor current,
                                              const std::function<bool(QPoint)>& isRegion,
                                              const std::function<bool(const PaletteEntry&)>& isShown)
{
    at = SnapToRegion(bitmap, at, current);
    const TColor painted = bitmap.pixel(at.x(), at.y());
    if (painted == current || painted == colours::Silver || !isRegion(at))
        return std::nullopt;
    // Red, 0x0000FF, has index 8 and leads to "Červená"; a colour outside the palette has index 0,
    // which no entry carries, so the lookup gives null.
    const PaletteEntry* entry = PaletteByTag(ColourIndex(painted));
    if (!entry)
        return std::nullopt;
    if (!isShown(*entry))
        return QStringLiteral("Natřeno jinou barvou");
    return QStringLiteral("Natřeno barvou %1 – vyberte ji v nabídce Barva, chcete-li území vymazat")
        .arg(QString::fromUtf8(entry->caption.data(), static_cast<qsizetype>(entry->caption.size())));
}
