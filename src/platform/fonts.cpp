#include "platform/fonts.h"

namespace {

QString InstalledFamily(const QString& family)
{
    if (family == QLatin1String("Arial") || family == QLatin1String("MS Sans Serif"))
        return QStringLiteral("Liberation Sans");
    if (family == QLatin1String("Times New Roman"))
        return QStringLiteral("Liberation Serif");
    if (family == QLatin1String("Wingdings"))
        return QStringLiteral("DejaVu Sans");
    return family;
}

} // namespace

QFont DesignFont(const QString& family, int pixelSize, int style)
{
    QFont font(InstalledFamily(family));
    // A missing font falls back to one of the same kind rather than to whatever is first.
    font.setStyleHint(family == QLatin1String("Times New Roman") ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold((style & Bold) != 0);
    font.setItalic((style & Italic) != 0);
    return font;
}
