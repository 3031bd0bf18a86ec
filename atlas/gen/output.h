#pragma once
// Files of the program folder: region tables, bitmaps, icons, the start picture.
#include <QImage>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

namespace atlas {

// One map's region table; cells by column name, written in the header's order.
class RegionTable {
public:
    explicit RegionTable(QStringList columns) : columns_(std::move(columns)) {}
    // Returns the new record's number (from 1).
    int add(const std::map<QString, QString>& cells);
    int size() const { return static_cast<int>(rows_.size()); }
    const QStringList& columns() const { return columns_; }
    QString cell(int record, const QString& column) const;
    void setCell(int record, const QString& column, const QString& value);
    // Windows-1250, ";" between cells, CR LF after every line. Throws std::runtime_error.
    void write(const QString& path) const;

private:
    QStringList columns_;
    std::vector<std::map<QString, QString>> rows_;
};

// The name of the record-number column; it begins with none of the names the program looks up.
inline const QString kNumberColumn = QStringLiteral("Cislo");

void writeBitmap(const QImage& indexed, const QString& path);
// A 32-bit icon with an alpha channel.
void writeIcon(const QImage& image, const QString& path);
// JPEG through Qt's image plugin when it is there, otherwise through libjpeg.
void writeJpeg(const QImage& image, const QString& path, int quality = 90);
// A flag drawn from an SVG file at the given size; a null image when the file does not render.
QImage renderSvg(const QString& path, QSize size);
void writeTextFile(const QString& path, const std::string& bytes);

}  // namespace atlas
