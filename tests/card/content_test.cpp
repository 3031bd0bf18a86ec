// The pure rules behind the card: which family a map is, where its flag lies.
#include "card/content.h"

#include <gtest/gtest.h>

namespace {

struct FamilyCase {
    const char* mapBase;
    CardFamily expected;
};

TEST(CardFamily, WordsAreLookedForInTheMapNameOnly)
{
    auto family = [](bool o, bool m, bool c3, bool c4, bool s, bool p) { return CardFamily{o, m, c3, c4, s, p}; };
    const FamilyCase cases[] = {
        {"/opt/atlas/10 Svet", family(false, false, false, false, false, false)},
        {"/opt/atlas/01 Ostrava", family(true, false, false, false, false, false)},
        {"/opt/atlas/03 Moravsko", family(false, true, false, false, false, false)},
        {"/opt/atlas/03 Česko kraje", family(false, false, true, false, false, false)},
        {"/opt/atlas/04 Česko", family(false, false, false, true, false, false)},
        {"/opt/atlas/05 Slovensko", family(false, false, false, false, true, false)},
        {"/opt/atlas/06 Polsko", family(false, false, false, false, false, true)},
        {"/opt/atlas/07 Ostrava a Polsko", family(true, false, false, false, false, true)},
        {"/home/Polsko/04 Česko Slovensko/10 Svet", family(false, false, false, false, false, false)},
        {"C:\\Ostrava\\10 Svet", family(false, false, false, false, false, false)},
        {"/opt/atlas/04 česko", family(false, false, false, false, false, false)}, // case counts
    };
    for (const FamilyCase& c : cases) {
        const CardFamily f = CardFamilyOf(QString::fromUtf8(c.mapBase));
        EXPECT_EQ(f.Ostrava, c.expected.Ostrava) << c.mapBase;
        EXPECT_EQ(f.Moravsko, c.expected.Moravsko) << c.mapBase;
        EXPECT_EQ(f.Cesko03, c.expected.Cesko03) << c.mapBase;
        EXPECT_EQ(f.Cesko04, c.expected.Cesko04) << c.mapBase;
        EXPECT_EQ(f.Slovensko, c.expected.Slovensko) << c.mapBase;
        EXPECT_EQ(f.Polsko, c.expected.Polsko) << c.mapBase;
    }
}

struct FlagCase {
    const char* mapName;
    const char* nazev; // UTF-8
    const char* expected; // relative to the program folder; empty: no flag
};

TEST(CardFlag, PathFromTheMapAndTheName)
{
    const FlagCase cases[] = {
        {"04 Česko", "Brno", "vlajky/04 Česko/Brno.ico"},
        {"10 Svet", "Normandy", "vlajky/10 Svet/Jersey.ico"},
        {"06 Polsko", "Mazowsze", "vlajky/06 Polsko/Mazowsze.bmp"},
        {"01 Ostrava", "Poruba", "vlajky/01 Ostrava/Poruba.bmp"},
        {"03 Moravsko", "Normandy", "vlajky/03 Moravsko/Jersey.bmp"},
        {"03 Česko kraje", "Vysočina", "vlajky/03 Česko kraje/Vysočina.bmp"},
        {"05 Slovensko", "Nitra", "vlajky/05 Slovensko/Nitra.ico"},
        {"10 Svet", "Svatý Tomáš a Princův ostrov", "vlajky/10 Svet/Svatý Tomáš a Princův ostrov.ico"},
        {"10 Svet", "St. Helena", "vlajky/10 Svet/St. Helena.ico"},
        {"10 Svet", "../Tajne", ""},
        {"10 Svet", "..", ""},
        {"10 Svet", "a\\b", ""},
        {"10 Svet", "/etc/passwd", ""},
        {"10 Svet", ".", ""},
        {"10 Svet", "Ostrovy..", "vlajky/10 Svet/Ostrovy...ico"},
        {"10 Svet", "..Ostrovy", "vlajky/10 Svet/..Ostrovy.ico"},
        {"10 Svet", "...", "vlajky/10 Svet/....ico"},
    };
    for (const FlagCase& c : cases) {
        const QString program = QStringLiteral("/opt/atlas/");
        const QString mapBase = program + QString::fromUtf8(c.mapName);
        const QString path = FlagPath(program, mapBase, Cp1250(c.nazev), CardFamilyOf(mapBase));
        const QString expected = *c.expected ? program + QString::fromUtf8(c.expected) : QString();
        EXPECT_EQ(path.toStdString(), expected.toStdString()) << c.nazev;
    }
    const QString program = QStringLiteral("/opt/atlas/");
    EXPECT_TRUE(FlagPath(program, program + "10 Svet", std::string("a\0b", 3), CardFamilyOf(program + "10 Svet")).isEmpty())
        << "a NUL ends no name early";
}

} // namespace
