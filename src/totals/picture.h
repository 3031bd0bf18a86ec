#pragma once
// The picture of a map: the bitmap at its own size, as it is painted now, with the legend of its
// colours below it.
#include "totals/legend.h"

#include <QImage>
#include <QString>

#include <string>
#include <vector>

class Bitmap;

// The legend's rows, under a heading row; no legend at all without rows.
namespace legendlayout {
constexpr int Padding = 8;
constexpr int RowHeight = 20;
int Height(std::size_t rows);
} // namespace legendlayout

// The map in the top left corner pixel for pixel, the legend below it. The picture is as wide
// as the map, or as the legend where that is wider (the map then has white beside it).
// `regionsHeading` heads the column of region counts (the region menu's caption: "Státy",
// "Kraje" ...).
QImage MapPicture(const Bitmap& map, const std::vector<LegendRow>& rows, LegendColumns columns,
                  const QString& regionsHeading);

// The name a picture is written under: the chosen name, with ".png" appended unless it already
// ends so (in any case): "Evropa 2.0" gives "Evropa 2.0.png", "obraz.jpg" gives "obraz.jpg.png".
QString PngFileName(const QString& chosen);

// The picture as a PNG file's bytes; empty when it cannot be encoded.
std::string PngBytes(const QImage& picture);
