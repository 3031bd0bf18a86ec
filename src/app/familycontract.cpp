#include "app/familycontract.h"

#include "app/families.h"
#include "card/content.h"

#include <algorithm>

namespace {

bool SameColumn(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
               return up(x) == up(y);
           });
}

bool Holds(const std::vector<std::string>& columns, std::string_view column)
{
    return std::any_of(columns.begin(), columns.end(), [&](const std::string& c) { return SameColumn(c, column); });
}

// The rows each card family's layout leaves whole. Rows a family moves another row onto (the
// area onto the year on "03 Česko", the seat onto the year on "Polsko"), rows an oval covers
// (the language, currency and GDP rows of "03 Česko" and "Polsko") and rows below the card's
// height are no rows of that family.
std::vector<std::string> CardRowsOf(const CardFamily& f)
{
    if (f.Ostrava)
        return {"Nazev", "Mistne", "Anglicky", "Obvod", "Obyvatel", "Rozloha", "Rok", "Zakladatel", "Pripojeni", "PSC"};
    if (f.Moravsko)
        return {"Nazev", "Mistne", "Anglicky", "Rozloha", "Okres", "Obyvatel"};
    if (f.Cesko03)
        return {"Nazev", "Mistne", "Anglicky", "Rozloha", "Obyvatel", "RZ"};
    if (f.Cesko04)
        return {"Nazev", "Kraj", "Rozloha", "Obyvatel"};
    if (f.Slovensko)
        return {"Nazev", "Kraj", "Rozloha", "Obyvatel", "SPZ", "SPZ1", "SPZ2"};
    if (f.Polsko)
        return {"Nazev", "Mistne", "Anglicky", "Sidlo", "Obyvatel", "Rozloha", "RZ"};
    return {"Nazev", "Mistne", "Anglicky", "Rozloha", "Separ", "Rok", "Zakladatel", "Obyvatel",
            "Jazyk", "Mena", "HDP", "Telefon", "Net", "MPZ", "Verici"};
}

// A table read by the rankings of "Svět": its first two characters a decimal integer of 7 or more.
bool WorldSource(const QString& mapName)
{
    const QByteArray code = MapCodeOf(mapName).toLatin1();
    if (code.size() != 2 || !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return code.toInt() >= 7;
}

} // namespace

bool FamilyContract::mayFill(std::string_view column) const
{
    return Holds(RecordColumns(), column) || Holds(cardRows, column) || Holds(rankings, column) ||
           Holds(lists, column) || (areaTotal && SameColumn(column, "Rozloha")) ||
           (populationTotal && SameColumn(column, "Obyvatel"));
}

const std::vector<std::string>& RecordColumns()
{
    static const std::vector<std::string> columns = {"Cislo", "Nazev", "Patri", "X", "Y"};
    return columns;
}

FamilyContract FamilyContractOf(const QString& mapName)
{
    FamilyContract c;
    // The card's words are looked for in the name alone, as the card looks for them.
    const CardFamily card = CardFamilyOf(mapName);
    c.cardRows = CardRowsOf(card);
    if (card.Cesko04) {
        for (int k = 1; k <= 6; ++k)
            for (char end : {'a', 'b'})
                c.lists.push_back("PSC" + std::to_string(k) + end);
    }

    const FamilyMenus menus = MenusForMapCode(MapCodeOf(mapName));
    if (menus.rankingsShown) {
        c.rankings = {"Rozloha", "Obyvatel"}; // by area, by population, by density
        if (menus.byOrigin.value_or(false))
            c.rankings.push_back("Rok");
        if (menus.economic.value_or(false))
            c.rankings.push_back("HDP"); // GDP per inhabitant and both budgets (with Obyvatel)
    }
    if (WorldSource(mapName)) {
        for (const char* column : {"Rozloha", "Obyvatel", "Rok", "HDP", "Telefon", "Net"})
            if (!Holds(c.rankings, column))
                c.rankings.push_back(column);
    }
    c.areaTotal = menus.areaTotalEnabled;
    c.populationTotal = true; // "Součet obyvatel" is never disabled
    return c;
}
