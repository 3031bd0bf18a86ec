#include "platform/captions.h"

QString MenuCaptionFor(const QString& name)
{
    QString caption = name;
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    return caption;
}

QString NameFromMenuCaption(const QString& caption)
{
    QString name;
    name.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                name += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        name += caption[i];
    }
    return name;
}

QString WithFreeAccessKey(const QString& caption, QString& taken)
{
    for (const QChar c : caption)
        if (c.isLetter() && !taken.contains(c.toCaseFolded())) {
            taken += c.toCaseFolded();
            return WithAccessKey(caption, c);
        }
    return MenuCaptionFor(caption);
}

QString WithAccessKey(const QString& caption, QChar key)
{
    QString marked = MenuCaptionFor(caption);
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (marked[i] == QLatin1Char('&')) {
            ++i; // a doubled "&" of the caption's own
            continue;
        }
        if (marked[i].toCaseFolded() == key.toCaseFolded()) {
            marked.insert(i, QLatin1Char('&'));
            break;
        }
    }
    return marked;
}
