#include "totals/picture.h"

#include "platform/bitmap.h"
#include "platform/fonts.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

constexpr int SwatchWidth = 24;
constexpr int SwatchHeight = 14;
constexpr int Gap = 8;
constexpr int ColumnGap = 16;

QFont LegendFont()
{
    return DesignFont(QStringLiteral("Arial"), 13);
}

QFont HeadingFont()
{
    return DesignFont(QStringLiteral("Arial"), 13, Bold);
}

// Lines of the hatch as shapes, so that a PDF or a printer draws them sharp at any size.
void DrawSwatch(QPainter& painter, const QRect& swatch, const LegendSwatch& s)
{
    painter.fillRect(swatch, QColor::fromRgb(Bitmap::toQRgb(s.colour)));
    if (s.spacing > 0) {
        painter.save();
        painter.setClipRect(swatch);
        painter.setPen(QColor::fromRgb(Bitmap::toQRgb(s.line)));
        // Through the pixels whose x + y is a multiple of the spacing, rising to the right.
        const int first = (swatch.left() + swatch.top()) / s.spacing * s.spacing;
        for (int sum = first; sum <= swatch.right() + swatch.bottom(); sum += s.spacing)
            painter.drawLine(sum - swatch.bottom(), swatch.bottom(), sum - swatch.top(), swatch.top());
        painter.restore();
    }
    painter.setPen(Qt::black);
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}

} // namespace

int legendlayout::Height(std::size_t rows, std::size_t titles)
{
    return rows == 0 ? 0 : 2 * Padding + static_cast<int>(titles + rows + 1) * RowHeight;
}

MapDocument DocumentWithLegend(const QImage& map, LegendTable table)
{
    using namespace legendlayout;
    MapDocument document;
    document.map = map;
    const std::size_t rows = table.swatches.size();
    if (rows == 0)
        return document;

    const QFontMetrics metrics(LegendFont());
    const QFontMetrics headingMetrics(HeadingFont());
    std::vector<int> widths;
    int legendWidth = Padding + SwatchWidth + Gap - ColumnGap + Padding;
    for (const LegendTable::Column& c : table.columns) {
        int width = headingMetrics.horizontalAdvance(c.heading);
        for (const QString& t : c.texts)
            width = std::max(width, metrics.horizontalAdvance(t));
        widths.push_back(width);
        legendWidth += ColumnGap + width;
    }
    for (std::size_t i = 0; i < table.titles.size(); ++i)
        legendWidth = std::max(legendWidth, 2 * Padding + (i == 0 ? headingMetrics : metrics).horizontalAdvance(table.titles[i]));
    document.legend = QSize(legendWidth, Height(rows, table.titles.size()));

    const auto shared = std::make_shared<const LegendTable>(std::move(table));
    document.drawLegend = [shared, widths](QPainter& painter, int mapBottom, int width) {
        const LegendTable& t = *shared;
        // A rule between map and legend: maps end in white sea as often as not.
        // A rectangle on whole pixels: a line would straddle the map's last row where SVG
        // renderers smooth it.
        painter.fillRect(QRect(0, mapBottom, width, 1), QColor(0x80, 0x80, 0x80));
        painter.setRenderHint(QPainter::TextAntialiasing);
        int top = mapBottom + Padding;
        painter.setPen(Qt::black);
        for (std::size_t i = 0; i < t.titles.size(); ++i) {
            painter.setFont(i == 0 ? HeadingFont() : LegendFont());
            painter.drawText(QRect(Padding, top, width - 2 * Padding, RowHeight),
                             static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), t.titles[i]);
            top += RowHeight;
        }
        const auto columnText = [&](int x, std::size_t column, int y, const QString& text) {
            painter.drawText(QRect(x, y, widths[column], RowHeight),
                             static_cast<int>(t.columns[column].alignment | Qt::AlignVCenter), text);
        };
        int x = Padding + SwatchWidth + Gap;
        painter.setFont(HeadingFont());
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            columnText(x, c, top, t.columns[c].heading);
            x += widths[c] + ColumnGap;
        }
        painter.setFont(LegendFont());
        for (std::size_t i = 0; i < t.swatches.size(); ++i) {
            const int y = top + static_cast<int>(i + 1) * RowHeight;
            DrawSwatch(painter, QRect(Padding, y + (RowHeight - SwatchHeight) / 2, SwatchWidth, SwatchHeight),
                       t.swatches[i]);
            x = Padding + SwatchWidth + Gap;
            for (std::size_t c = 0; c < t.columns.size(); ++c) {
                columnText(x, c, y, i < t.columns[c].texts.size() ? t.columns[c].texts[i] : QString());
                x += widths[c] + ColumnGap;
            }
        }
    };
    return document;
}

LegendTable CountedLegendTable(const QString& textHeading, const std::vector<LegendLine>& lines, LegendColumns columns,
                               const QString& regionsHeading)
{
    LegendTable table;
    if (lines.empty())
        return table;
    LegendTable::Column texts{textHeading, {}, Qt::AlignLeft};
    LegendTable::Column counts{regionsHeading, {}, Qt::AlignRight};
    LegendTable::Column areas{QStringLiteral("Rozloha"), {}, Qt::AlignRight};
    LegendTable::Column people{QStringLiteral("Obyvatel"), {}, Qt::AlignRight};
    for (const LegendLine& line : lines) {
        table.swatches.push_back(line.swatch);
        texts.texts.push_back(line.text);
        counts.texts.push_back(QString::number(line.regions));
        areas.texts.push_back(line.area);
        people.texts.push_back(line.population);
    }
    table.columns.push_back(std::move(texts));
    table.columns.push_back(std::move(counts));
    if (columns.area)
        table.columns.push_back(std::move(areas));
    if (columns.population)
        table.columns.push_back(std::move(people));
    return table;
}

LegendTable ColourLegendTable(const std::vector<LegendRow>& rows, LegendColumns columns, const QString& regionsHeading)
{
    std::vector<LegendLine> lines;
    for (const LegendRow& row : rows)
        lines.push_back({{row.colour, 0, 0}, row.name, row.regions, row.area, row.population});
    return CountedLegendTable(QStringLiteral("Barva"), lines, columns, regionsHeading);
}

QImage MapPicture(const Bitmap& map, const std::vector<LegendRow>& rows, LegendColumns columns,
                  const QString& regionsHeading)
{
    return DocumentImage(DocumentWithLegend(map.image(), ColourLegendTable(rows, columns, regionsHeading)));
}

std::string PngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        return {};
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString PngFileName(const QString& chosen)
{
    return chosen.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".png");
}
