#include "totals/picture.h"

#include "platform/bitmap.h"
#include "platform/fonts.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int SwatchWidth = 24;
constexpr int SwatchHeight = 14;
constexpr int Gap = 8;
constexpr int ColumnGap = 16;

// One column of the legend: its heading and a text per row.
struct Column {
    QString heading;
    std::vector<QString> texts;
    Qt::Alignment alignment;
    int width = 0;
};

} // namespace

int legendlayout::Height(std::size_t rows)
{
    return rows == 0 ? 0 : 2 * Padding + static_cast<int>(rows + 1) * RowHeight;
}

QImage MapPicture(const Bitmap& map, const std::vector<LegendRow>& rows, LegendColumns columns,
                  const QString& regionsHeading)
{
    using namespace legendlayout;
    const QFont font = DesignFont(QStringLiteral("Arial"), 13);
    const QFont headingFont = DesignFont(QStringLiteral("Arial"), 13, Bold);

    std::vector<Column> table;
    if (!rows.empty()) {
        Column names{QStringLiteral("Barva"), {}, Qt::AlignLeft};
        Column counts{regionsHeading, {}, Qt::AlignRight};
        Column areas{QStringLiteral("Rozloha"), {}, Qt::AlignRight};
        Column people{QStringLiteral("Obyvatel"), {}, Qt::AlignRight};
        for (const LegendRow& row : rows) {
            names.texts.push_back(row.name);
            counts.texts.push_back(QString::number(row.regions));
            areas.texts.push_back(row.area);
            people.texts.push_back(row.population);
        }
        table.push_back(std::move(names));
        table.push_back(std::move(counts));
        if (columns.area)
            table.push_back(std::move(areas));
        if (columns.population)
            table.push_back(std::move(people));
    }

    int legendWidth = 0;
    if (!table.empty()) {
        const QFontMetrics metrics(font);
        const QFontMetrics headingMetrics(headingFont);
        legendWidth = Padding + SwatchWidth + Gap - ColumnGap + Padding;
        for (Column& c : table) {
            c.width = headingMetrics.horizontalAdvance(c.heading);
            for (const QString& t : c.texts)
                c.width = std::max(c.width, metrics.horizontalAdvance(t));
            legendWidth += ColumnGap + c.width;
        }
    }

    const int legendHeight = Height(rows.size());
    QImage picture(std::max(map.width(), legendWidth), map.height() + legendHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, map.image());
    if (table.empty())
        return picture;

    // A rule between map and legend: maps end in white sea as often as not.
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawLine(0, map.height(), picture.width() - 1, map.height());
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int top = map.height() + Padding;
    const auto columnText = [&](int x, const Column& c, int y, const QString& text) {
        painter.drawText(QRect(x, y, c.width, RowHeight), static_cast<int>(c.alignment | Qt::AlignVCenter), text);
    };
    painter.setPen(Qt::black);
    int x = Padding + SwatchWidth + Gap;
    painter.setFont(headingFont);
    for (const Column& c : table) {
        columnText(x, c, top, c.heading);
        x += c.width + ColumnGap;
    }
    painter.setFont(font);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int y = top + static_cast<int>(i + 1) * RowHeight;
        const QRect swatch(Padding, y + (RowHeight - SwatchHeight) / 2, SwatchWidth, SwatchHeight);
        painter.fillRect(swatch, QColor::fromRgb(Bitmap::toQRgb(rows[i].colour)));
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        x = Padding + SwatchWidth + Gap;
        for (const Column& c : table) {
            columnText(x, c, y, c.texts[i]);
            x += c.width + ColumnGap;
        }
    }
    return picture;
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
