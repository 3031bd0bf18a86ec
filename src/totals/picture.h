#pragma once
// The picture of a map: the bitmap at its own size, as it is painted now, with the legend of its
// colours below it.
#include "platform/colour.h"
#include "totals/document.h"
#include "totals/legend.h"

#include <QImage>
#include <QString>

#include <string>
#include <vector>

class Bitmap;

// The legend's rows, under a heading row (and under its title lines, where it has any); no
// legend at all without rows.
namespace legendlayout {
constexpr int Padding = 8;
constexpr int RowHeight = 20;
int Height(std::size_t rows, std::size_t titles = 0);
} // namespace legendlayout

// What a row's swatch shows: a colour, or a colour crossed by lines rising to the right through
// the pixels whose x + y is a multiple of `spacing` (0: no lines).
struct LegendSwatch {
    TColor colour = 0;
    TColor line = 0;
    int spacing = 0;
};

// A legend as a table: title lines above, a heading row, then per row a swatch and a text in
// every column.
struct LegendTable {
    struct Column {
        QString heading;
        std::vector<QString> texts; // one per row
        Qt::Alignment alignment = Qt::AlignLeft;
    };
    std::vector<QString> titles;
    std::vector<LegendSwatch> swatches; // one per row
    std::vector<Column> columns;
};

// The map in the top left corner pixel for pixel, the legend below it. The picture is as wide
// as the map, or as the legend where that is wider (the map then has white beside it).
MapDocument DocumentWithLegend(const QImage& map, LegendTable table);

// One row of a legend that counts regions: its swatch, its own text, how many regions it holds and
// their totals.
struct LegendLine {
    LegendSwatch swatch;
    QString text;
    int regions = 0;
    QString area;
    QString population;
};
// The table of such rows: their texts under `textHeading`, the counts under `regionsHeading`,
// and the total columns `columns` names.
LegendTable CountedLegendTable(const QString& textHeading, const std::vector<LegendLine>& lines, LegendColumns columns,
                               const QString& regionsHeading);

// The painted map's legend of colours. `regionsHeading` heads the column of region counts (the
// region menu's caption: "Státy", "Kraje" ...).
LegendTable ColourLegendTable(const std::vector<LegendRow>& rows, LegendColumns columns, const QString& regionsHeading);

QImage MapPicture(const Bitmap& map, const std::vector<LegendRow>& rows, LegendColumns columns,
                  const QString& regionsHeading);

// The name a picture is written under: the chosen name, with ".png" appended unless it already
// ends so (in any case): "Evropa 2.0" gives "Evropa 2.0.png", "obraz.jpg" gives "obraz.jpg.png".
QString PngFileName(const QString& chosen);

// The picture as a PNG file's bytes; empty when it cannot be encoded.
std::string PngBytes(const QImage& picture);
