#pragma once
#include <QString>

#include <optional>

// What a map family shows in the menus, decided from the map's code alone. Fields left empty
// keep the menu item as it was.
struct FamilyMenus {
    QString regionCaption;           // caption of the region menu
    bool rankingsShown = false;      // "Pořadí"
    bool worldShown = false;         // "Svět"
    std::optional<bool> byOrigin;    // "podle vzniku" in "Pořadí"
    std::optional<bool> economic;    // "podle HDP/obyv.", "podle HNP v US$", "podle HNP v Kč"
    bool areaTotalEnabled = true;    // "Součet rozlohy"
    bool extraColours = false;       // "Krémová", "Světle modrá", "Zelená"
};

// The first two characters of a map name (fewer if it is shorter).
QString MapCodeOf(const QString& mapName);

// The menus of the family of `mapCode`, by the family rules applied in their order.
FamilyMenus MenusForMapCode(const QString& mapCode);

// The map's own name from MapBase (the part after the last path separator), where the words
// that choose a family or a card layout are looked for: a folder name never counts.
QString MapNameOf(const QString& mapBase);
bool MapNameContains(const QString& mapBase, const QString& word);
