#pragma once
// What a region of the map says to assistive technology: pure, from the colour the map shows and
// the texts its fact card writes, so that a screen reader hears what a sighted user sees.
#include "card/content.h"
#include "platform/colour.h"

#include <QString>

// The colour a region shows, as the "Barva" menu names it; "nenatřeno" for an unpainted region,
// "jiná barva" for a colour no menu item has.
QString ColourCaption(TColor colour);

// The facts the card shows first: its area and population lines as it writes them (each run of
// spaces made one), joined by ", "; empty where the card shows neither.
QString RegionFacts(const CardContent& card);

// A region's description: its colour, then its facts.
QString RegionDescription(const QString& colour, const QString& facts);

// What a press changed on one region: "Slovensko, Tmavě zelená".
QString ChangeAnnouncement(const QString& name, const QString& colour);
