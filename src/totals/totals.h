#pragma once
#include "platform/colour.h"

#include <QString>

#include <string>
#include <string_view>

class Bitmap;
class RecordCursor;

// The colour totals: the area or population of the regions painted in one colour.

// The sum of `column` (read by the real rule) over the records whose seed point shows `colour`.
// A record whose direct parent's seed point shows the same colour is left out: the parent
// already counts it. The cursor ends at the last record visited, or that record's parent.
double ColourTotal(RecordCursor& cursor, const Bitmap& bitmap, TColor colour, std::string_view column);

// What a total window is called and what it shows. Texts are Windows-1252 bytes, in which 0xB2
// is the superscript two.
inline constexpr std::string_view AreaColumn = "Rozloha";
inline constexpr std::string_view PopulationColumn = "Obyvatel";
inline constexpr std::string_view AreaUnit = " km\xB2";

// The figure alone: area with two decimals at most, population whole; both keep the spaces that
// the pattern writes in front of a short number.
std::string TotalFigure(double total, bool isPopulation, char decimalSeparator);
// The figure as a window shows it: the area with its unit.
std::string TotalText(double total, bool isPopulation, char decimalSeparator);

// "Součet rozlohy" or "Součet obyvatel", followed by as many spaces as the colour index.
QString TotalCaption(bool isPopulation, int colourIndex);
// A window totals population when its caption begins with "Součet obyvatel".
bool CaptionIsPopulation(const QString& caption);
