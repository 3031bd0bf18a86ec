#include "cp1250.h"


#include "platform/text.h"

namespace atlas {
namespace {

// Whether the code page has a byte for the character (the program's own tables decide).
bool hasByte(QChar ch) {
    return ch == QLatin1Char('?') || ToCp1250(QString(ch)) != "?";
}

}  // namespace

std::optional<std::string> toCp1250(const QString& text) {
    for (QChar ch : text)
        if (!hasByte(ch)) return std::nullopt;
    return ToCp1250(text);
}

std::string toCp1250Lossy(const QString& text) { return ToCp1250(text); }

bool fitsCp1250(const QString& text) { return toCp1250(text).has_value(); }

std::optional<QString> nearestCp1250(const QString& text) {
    QString out;
    for (QChar ch : text) {
        if (hasByte(ch)) {
            out += ch;
            continue;
        }
        const QString parts = QString(ch).normalized(QString::NormalizationForm_D);
        if (parts.size() < 2 || !hasByte(parts[0])) return std::nullopt;
        out += parts[0];
    }
    return out;
}

QString fromCp1250(std::string_view bytes) { return FromCp1250(bytes); }

}  // namespace atlas
