#include "cp1250.h"

#include "platform/text.h"

#include <map>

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

namespace {

// Latin letters that are no base letter with a mark, in their usual spelling with plain letters.
const std::map<char16_t, const char*>& plainSpellings() {
    static const std::map<char16_t, const char*> spellings = {
        {u'\u00C6', "AE"}, {u'\u00E6', "ae"}, {u'\u00D8', "O"},  {u'\u00F8', "o"},  {u'\u00D0', "D"},
        {u'\u00F0', "d"},  {u'\u00DE', "Th"}, {u'\u00FE', "th"}, {u'\u0126', "H"},  {u'\u0127', "h"},
        {u'\u0131', "i"},  {u'\u0132', "IJ"}, {u'\u0133', "ij"}, {u'\u0138', "k"},  {u'\u013F', "L"},
        {u'\u0140', "l"},  {u'\u0149', "n"},  {u'\u014A', "N"},  {u'\u014B', "n"},  {u'\u0152', "OE"}, {u'\u0153', "oe"},
        {u'\u0166', "T"},  {u'\u0167', "t"},  {u'\u0110', "D"},  {u'\u0111', "d"},  {u'\u017F', "s"}};
    return spellings;
}

}  // namespace

std::optional<QString> nearestCp1250(const QString& text) {
    QString out;
    for (QChar ch : text) {
        if (hasByte(ch)) {
            out += ch;
            continue;
        }
        const auto plain = plainSpellings().find(ch.unicode());
        if (plain != plainSpellings().end()) {
            out += QString::fromLatin1(plain->second);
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
