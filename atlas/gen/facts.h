#pragma once
// Small readers for the tables the generator takes in: the curated fact tables (UTF-8, ";"
// between cells, a header row) and the comma-separated source lists (with "quoted" cells).
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace atlas {

using Row = std::map<QString, QString>;

// Rows by header name. Throws std::runtime_error naming the file when it cannot be read.
std::vector<Row> readTable(const QString& path, QChar separator);
// The rows of a curated fact table keyed by one of its columns.
std::map<QString, Row> readFacts(const QString& path, const QString& keyColumn);
QStringList splitCsvLine(const QString& line, QChar separator);
// The key two spellings of one name share: letters and digits only, lower case, accents
// dropped ("Košice - okolie" and "Kosice-okolie", "Côte d'Ivoire" and "Cote dIvoire").
QString nameKey(const QString& name);

}  // namespace atlas
