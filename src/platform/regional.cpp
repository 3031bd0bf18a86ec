#include "platform/regional.h"

#include <QCollator>

namespace {

// The settings as one value: the locale, and the collator and separator derived from it, so
// that a comparison costs no collator set-up.
struct RegionalSettings {
    QLocale locale;
    QCollator collator;
    char decimalSeparator = ',';

    explicit RegionalSettings(const QLocale& l) { assign(l); }

    void assign(const QLocale& l)
    {
        locale = l;
        collator = QCollator(l);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // A separator outside ASCII (Arabic U+066B) cannot be written into the single-byte
        // number texts; the full stop stands in for it.
        const QString point = l.decimalPoint();
        const bool ascii = point.size() == 1 && point.at(0).unicode() > 0x20
                           && point.at(0).unicode() < 0x7F;
        decimalSeparator = ascii ? static_cast<char>(point.at(0).unicode()) : '.';
    }
};

QLocale SystemRegionalLocale()
{
    // A system without regional settings (C, POSIX) gets the program's own language.
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return QLocale(QLocale::Czech, QLocale::Czechia);
    return system;
}

RegionalSettings& Settings()
{
    static RegionalSettings settings(SystemRegionalLocale());
    return settings;
}

}  // namespace

char DecimalSeparator() { return Settings().decimalSeparator; }

int CompareText(const QString& a, const QString& b) { return Settings().collator.compare(a, b); }

void SetRegionalSettings(const QLocale& locale) { Settings().assign(locale); }

QLocale RegionalLocale() { return Settings().locale; }
