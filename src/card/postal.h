#pragma once
#include <QString>

#include <string>
#include <vector>

// One line of the postal-code list "Cr.psc": five digits of code, a separator, the name.
struct PostalLine {
    int code = 0;
    std::string line; // as stored: code, separator, name
    std::string name() const { return line.size() > 6 ? line.substr(6) : std::string(); }
};

// Every line of a postal-code list's content, its code read from the first five characters (all
// of a shorter line, such as a last line cut short). A line whose code is no decimal number makes
// the whole list unusable: ConversionError naming `path`, the file the content came from.
std::vector<PostalLine> ParsePostalList(const std::string& content, const QString& path);
