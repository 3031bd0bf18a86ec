#include "app/namesearch.h"

namespace {

QChar BaseOfUndecomposed(QChar c)
{
    switch (c.unicode()) {
    case 0x0141: return QLatin1Char('L'); // Ł
    case 0x0142: return QLatin1Char('l'); // ł
    case 0x0110: return QLatin1Char('D'); // Đ
    case 0x0111: return QLatin1Char('d'); // đ
    case 0x00D8: return QLatin1Char('O'); // Ø
    case 0x00F8: return QLatin1Char('o'); // ø
    default: return c;
    }
}

bool IsMark(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

bool StartsWordAt(const QString& key, qsizetype i)
{
    return i == 0 || !key.at(i - 1).isLetterOrNumber();
}

QString TypedKey(const QString& typed)
{
    qsizetype start = 0;
    while (start < typed.size() && typed.at(start).isSpace())
        ++start;
    return SearchKey(typed.mid(start));
}

bool KeyMatches(const QString& nameKey, const QString& typedKey)
{
    if (typedKey.isEmpty())
        return false;
    for (qsizetype i = 0; i + typedKey.size() <= nameKey.size(); ++i)
        if (StartsWordAt(nameKey, i) && QStringView(nameKey).sliced(i, typedKey.size()) == typedKey)
            return true;
    return false;
}

} // namespace

QString SearchKey(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (!IsMark(c))
            key += BaseOfUndecomposed(c);
    return key.toCaseFolded();
}

bool MatchesFromWordStart(const QString& name, const QString& typed)
{
    return KeyMatches(SearchKey(name), TypedKey(typed));
}

std::vector<int> MatchingNames(const QStringList& names, const QString& typed)
{
    std::vector<int> out;
    const QString typedKey = TypedKey(typed);
    if (typedKey.isEmpty())
        return out;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (KeyMatches(SearchKey(names.at(i)), typedKey))
            out.push_back(static_cast<int>(i));
    return out;
}
