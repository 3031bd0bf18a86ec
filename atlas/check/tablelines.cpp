#include "tablelines.h"

#include <QFile>

namespace atlas {

std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t p = line.find(';', start);
        cells.push_back(line.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return cells;
}

std::vector<std::string> readLines(const QString& path, bool* ok) {
    QFile file(path);
    std::vector<std::string> lines;
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok) return lines;
    const QByteArray data = file.readAll();
    std::string current;
    for (char c : data) {
        if (c == '\n') {
            if (!current.empty() && current.back() == '\r') current.pop_back();
            lines.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

}  // namespace atlas
