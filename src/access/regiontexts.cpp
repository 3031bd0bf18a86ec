/*
 * Builds the spoken texts from values passed in, keeping no state: a colour becomes a caption,
 * card lines become facts, and both are joined into a description.
 */
#include "access/regiontexts.h"

#include "paint/palette.h"
#include "platform/text.h"

#include <QStringList>

QString ColourCaption(TColor colour)
{
    // Silver is settled before the palette is searched, so it reads as unpainted whatever the
    // palette holds.
    if (colour == colours::Silver)
        return QStringLiteral("nenatřeno");
    if (const PaletteEntry* entry = PaletteByTag(ColourIndex(colour)))
        return QString::fromUtf8(entry->caption.data(), static_cast<qsizetype>(entry->caption.size()));
    return QStringLiteral("jiná barva");
}

QString RegionFacts(const CardContent& card)
{
    // The number patterns pad with spaces that a label lines up and a voice stumbles over.
    QStringList facts;
    // The two lines are decoded from different code pages, 1252 and 1250.
    const QString area = FromCp1252(card.Lrozloha).simplified();
    const QString population = FromCp1250(card.Lobyvatel).simplified();
    if (!area.isEmpty())
        facts << area;
    if (!population.isEmpty())
        facts << population;
    return facts.join(QStringLiteral(", "));
}

// Without facts the colour stands alone, with no trailing ". ".
QString RegionDescription(const QString& colour, const QString& facts)
{
    return facts.isEmpty() ? colour : colour + QStringLiteral(". ") + facts;
}

QString ChangeAnnouncement(const QString& name, const QString& colour)
{
    return name + QStringLiteral(", ") + colour;
}
