#pragma once
// A region table or postal list as the program reads it: lines and ";"-separated cells, bytes
// as they stand (Windows-1250).
#include <QString>
#include <string>
#include <vector>

namespace atlas {

std::vector<std::string> splitCells(const std::string& line);
// Lines as the program reads them: split at LF, a CR before it dropped; a final LF ends the
// last line and adds none. *ok is false when the file cannot be read.
std::vector<std::string> readLines(const QString& path, bool* ok);

}  // namespace atlas
