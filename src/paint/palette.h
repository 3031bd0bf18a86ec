#pragma once
#include "platform/colour.h"

#include <array>
#include <string_view>

// The sixteen colours of the "Barva" menu, in menu order. The tag identifies a colour and is
// also its colour index, which the colour total windows carry in their captions.
struct PaletteEntry {
    std::string_view component; // the menu item's component name
    std::string_view caption;   // UTF-8
    int tag;
    TColor colour;
    enum class Shown { Always, Family04, Never } shown;
};

constexpr std::array<PaletteEntry, 16> Palette{{
    {"Hnd1", "Hnědá", 2, 0x000080, PaletteEntry::Shown::Always},
    {"Khaki1", "Khaki", 3, 0x008080, PaletteEntry::Shown::Always},
    {"Krmov1", "Krémová", 14, 0xA6CAF0, PaletteEntry::Shown::Family04},
    {"Modr1", "Tmavě modrá", 4, 0x800000, PaletteEntry::Shown::Always},
    {"Modr2", "Modrá", 11, 0xFF0000, PaletteEntry::Shown::Always},
    {"Svtlemodr2", "Světle modrá", 16, 0xFFFBF0, PaletteEntry::Shown::Family04},
    {"Svtlemodr1", "Tyrkyzová", 13, 0xFFFF00, PaletteEntry::Shown::Always},
    {"Modrozelen1", "Modrozelená", 6, 0x808000, PaletteEntry::Shown::Always},
    {"Zelen1", "Tmavě zelená", 1, 0x008000, PaletteEntry::Shown::Always},
    {"Zelen2", "Zelená", 15, 0xC0DCC0, PaletteEntry::Shown::Family04},
    {"Svtlezelen1", "Světle zelená", 9, 0x00FF00, PaletteEntry::Shown::Always},
    {"ed1", "Šedá", 7, 0x808080, PaletteEntry::Shown::Never},
    {"Fialov1", "Fialová", 5, 0x800080, PaletteEntry::Shown::Always},
    {"Fialov2", "Světle fialová", 12, 0xFF00FF, PaletteEntry::Shown::Always},
    {"erven1", "Červená", 8, 0x0000FF, PaletteEntry::Shown::Always},
    {"lut1", "Žlutá", 10, 0x00FFFF, PaletteEntry::Shown::Always},
}};

// The colour of palette tag 1 to 16, or nothing for any other tag.
constexpr const PaletteEntry* PaletteByTag(int tag)
{
    for (const auto& e : Palette)
        if (e.tag == tag)
            return &e;
    return nullptr;
}

// The colour index of a colour: its palette tag, or 0 for a colour outside the palette.
constexpr int ColourIndex(TColor colour)
{
    for (const auto& e : Palette)
        if (e.colour == colour)
            return e.tag;
    return 0;
}

constexpr TColor StartColour = 0x008000; // "Tmavě zelená"
