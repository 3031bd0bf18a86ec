#pragma once
// A map with its legend, for a file or for paper: the map pixel for pixel in the top left
// corner, the legend drawn below it in shapes and text. Drawn by one painter on every device, so
// that a PNG, an SVG, a PDF and a printed page show the same, and SVG and PDF keep the legend's
// text as text.
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <string>

class QPainter;
class QPrinter;

struct MapDocument {
    QImage map;
    QSize legend{0, 0}; // below the map; empty: no legend
    // Draws the legend with its top left corner at (0, top) of a picture `width` wide.
    std::function<void(QPainter& painter, int top, int width)> drawLegend;

    QSize size() const;
    // The map's own resolution, in dots per inch: what its picture file says, else the screen's
    // customary 96.
    int dotsPerInch() const;
};

// White, the map, the legend, in picture pixels.
void DrawDocument(QPainter& painter, const MapDocument& document);
QImage DocumentImage(const MapDocument& document);

enum class PictureFormat { Png, Svg, Pdf };

// The format a chosen name asks for: ".svg" and ".pdf" (in any case) their own, any other PNG.
PictureFormat PictureFormatOf(const QString& chosen);
// The name written: one ending in ".svg" or ".pdf" as it is, any other as PngFileName makes it.
QString PictureFileName(const QString& chosen);

// The file's bytes; empty when the picture cannot be encoded. SVG: the map an embedded PNG
// picture, the legend shapes and text. PDF: one page the size of the picture at the map's own
// resolution, the map losslessly, the text selectable.
std::string DocumentBytes(const MapDocument& document, PictureFormat format, const QString& title);

// The orientation that suits the picture (landscape for one wider than tall), set on `printer`.
void SuitOrientation(QPrinter& printer, const MapDocument& document);
// Draws the picture on the printer's page, as large as fits, centred, proportions kept.
void PrintDocument(QPrinter& printer, const MapDocument& document);
