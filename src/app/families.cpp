#include "app/families.h"

#include "data/rules.h"

QString MapCodeOf(const QString& mapName)
{
    return mapName.left(2);
}

FamilyMenus MenusForMapCode(const QString& mapCode)
{
    FamilyMenus m;
    // 1. Every map.
    m.regionCaption = QStringLiteral("Regiony");
    m.rankingsShown = false;

    // 2. Codes that read in full as an integer.
    int v = 0;
    const QByteArray code = mapCode.toLatin1();
    if (!mapCode.isEmpty() && IntegerRuleExact(std::string_view(code.constData(), code.size()), v) && v != 2) {
        m.regionCaption = QStringLiteral("Státy");
        m.rankingsShown = true;
        if (v >= 7) {
            m.economic = true;
            m.worldShown = true;
            m.byOrigin = true;
        } else {
            m.economic = false;
            m.worldShown = false;
            m.byOrigin = mapCode == QLatin1String("01");
        }
    }

    // 3.
    m.areaTotalEnabled = mapCode != QLatin1String("02");

    // 4.
    if (mapCode == QLatin1String("01"))
        m.regionCaption = QStringLiteral("Čtvrtě");
    else if (mapCode == QLatin1String("03"))
        m.regionCaption = QStringLiteral("Kraje");
    else if (mapCode == QLatin1String("04") || mapCode == QLatin1String("05"))
        m.regionCaption = QStringLiteral("Okresy");
    else if (mapCode == QLatin1String("06"))
        m.regionCaption = QStringLiteral("Vojvodství");
    else
        m.worldShown = m.rankingsShown;

    // 5.
    m.extraColours = mapCode == QLatin1String("04");
    return m;
}

QString MapNameOf(const QString& mapBase)
{
    const qsizetype slash = std::max(mapBase.lastIndexOf(QLatin1Char('/')), mapBase.lastIndexOf(QLatin1Char('\\')));
    return mapBase.mid(slash + 1);
}

bool MapNameContains(const QString& mapBase, const QString& word)
{
    return MapNameOf(mapBase).contains(word, Qt::CaseSensitive);
}
