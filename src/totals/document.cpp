/*
 * Puts a map and its legend on paper or into PNG, SVG or PDF bytes. The writers and the printing
 * each set up a device and then call DrawDocument, which paints in picture pixels from the top
 * left corner; matching those pixels to the device is left to the caller. MapDocument's size() and
 * dotsPerInch() supply the measures for this.
 */
#include "totals/document.h"

#include "totals/picture.h"

#include <QBuffer>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

constexpr int ScreenDpi = 96;
constexpr double PointsPerInch = 72.0;
// Dots per metre times this gives dots per inch: 3780 * 0.0254 = 96.012, rounded to 96.
constexpr double InchesPerMetre = 0.0254;

// The size is passed explicitly, as binary data can hold zero bytes.
std::string Bytes(const QByteArray& bytes)
{
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string SvgBytes(const MapDocument& document, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(document.size());
    // View box and size are equal, so one SVG unit is one picture pixel.
    svg.setViewBox(QRect(QPoint(0, 0), document.size()));
    svg.setResolution(document.dotsPerInch());
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    DrawDocument(painter, document);
    // The generator writes its output when painting ends, so the bytes are complete only after
    // this call.
    if (!painter.end())
        return {};
    return Bytes(bytes);
}

std::string PdfBytes(const MapDocument& document, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    const int dpi = document.dotsPerInch();
    const QSize size = document.size();
    // Whole points: the page is the picture, rounded up to the next point where the map's
    // resolution does not divide evenly.
    const QSizeF points(std::ceil(size.width() * PointsPerInch / dpi), std::ceil(size.height() * PointsPerInch / dpi));
    // At the map's own resolution one painter unit is one picture pixel, so nothing needs scaling.
    // A map 801 pixels wide at 96 dpi takes 600.75 points, hence a page of 601.
    pdf.setResolution(dpi);
    // ExactMatch keeps the size from being swapped for a similar standard page. Portrait holds for
    // wide pictures too: the points already give width and height, and Landscape would exchange
    // them.
    pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Orbelia"));
    QPainter painter;
    if (!painter.begin(&pdf))
        return {};
    // The map as its pixels are, never as a JPEG's approximation of them.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    DrawDocument(painter, document);
    if (!painter.end())
        return {};
    return Bytes(bytes);
}

} // namespace

// A map of 600 x 400 with a legend of 320 x 150 makes 600 x 550; an empty legend adds nothing.
QSize MapDocument::size() const
{
    return {std::max(map.width(), legend.width()), map.height() + legend.height()};
}

int MapDocument::dotsPerInch() const
{
    const int dpi = static_cast<int>(std::lround(map.dotsPerMeterX() * InchesPerMetre));
    return dpi > 0 ? dpi : ScreenDpi;
}

// The white goes down first because map and legend can differ in width, which leaves a strip
// beside the narrower one.
void DrawDocument(QPainter& painter, const MapDocument& document)
{
    const QSize size = document.size();
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.drawImage(0, 0, document.map);
    // Calling an empty std::function throws, so a document without a legend must not get that far.
    if (document.drawLegend && !document.legend.isEmpty())
        document.drawLegend(painter, document.map.height(), size.width());
}

QImage DocumentImage(const MapDocument& document)
{
    QImage picture(document.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Carried over so that the picture keeps the map's physical size.
    picture.setDotsPerMeterX(document.map.dotsPerMeterX());
    picture.setDotsPerMeterY(document.map.dotsPerMeterY());
    QPainter painter(&picture);
    DrawDocument(painter, document);
    return picture;
}

// Only the ending counts: "mapa.svg.bak" is a PNG, and PictureFileName makes it
// "mapa.svg.bak.png".
PictureFormat PictureFormatOf(const QString& chosen)
{
    if (chosen.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return PictureFormat::Svg;
    if (chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return PictureFormat::Pdf;
    return PictureFormat::Png;
}

QString PictureFileName(const QString& chosen)
{
    return PictureFormatOf(chosen) == PictureFormat::Png ? PngFileName(chosen) : chosen;
}

std::string DocumentBytes(const MapDocument& document, PictureFormat format, const QString& title)
{
    switch (format) {
    case PictureFormat::Svg:
        return SvgBytes(document, title);
    case PictureFormat::Pdf:
        return PdfBytes(document, title);
    case PictureFormat::Png:
        break;
    }
    return PngBytes(DocumentImage(document));
}

// A square picture gets portrait. Call it before PrintDocument, which fits the picture to the page
// layout it finds.
void SuitOrientation(QPrinter& printer, const MapDocument& document)
{
    const QSize size = document.size();
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void PrintDocument(QPrinter& printer, const MapDocument& document)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSize size = document.size();
    // Also keeps the divisions below from a zero width or height.
    if (size.isEmpty() || page.isEmpty())
        return;
    // The smaller ratio lets both sides fit: 800 x 600 on a page of 2000 x 3000 gives min(2.5, 5)
    // = 2.5, so 2000 x 1500 with 750 left above and below.
    const double scale = std::min(static_cast<double>(page.width()) / size.width(),
                                  static_cast<double>(page.height()) / size.height());
    // The painter's origin is the printable area's corner.
    painter.translate((page.width() - size.width() * scale) / 2, (page.height() - size.height() * scale) / 2);
    // Scaled after the shift, whose offsets are in page pixels and would otherwise be multiplied
    // as well.
    painter.scale(scale, scale);
    DrawDocument(painter, document);
}
