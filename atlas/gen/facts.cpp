#include "facts.h"

#include <QFile>
#include <stdexcept>

namespace atlas {

QStringList splitCsvLine(const QString& line, QChar separator) {
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') { cell += '"'; ++i; }
            else if (c == '"') quoted = false;
            else cell += c;
        } else if (c == '"' && cell.isEmpty()) {
            quoted = true;
        } else if (c == separator) {
            cells << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells << cell;
    return cells;
}

QString nameKey(const QString& name) {
    QString key;
    for (QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber()) key += c.toLower();
    return key;
}

std::vector<Row> readTable(const QString& path, QChar separator) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    std::vector<Row> rows;
    if (lines.isEmpty()) return rows;
    QStringList header = splitCsvLine(lines[0].trimmed(), separator);
    if (!header.isEmpty() && header[0].startsWith(QChar(0xFEFF))) header[0].remove(0, 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = QString(lines[i]).remove('\r');
        if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
        const QStringList cells = splitCsvLine(line, separator);
        Row row;
        for (qsizetype k = 0; k < header.size(); ++k) row[header[k].trimmed()] = k < cells.size() ? cells[k].trimmed() : QString();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::map<QString, Row> readFacts(const QString& path, const QString& keyColumn) {
    std::map<QString, Row> out;
    for (auto& row : readTable(path, ';')) {
        const QString key = row[keyColumn];
        if (!key.isEmpty()) out[key] = std::move(row);
    }
    return out;
}

}  // namespace atlas
