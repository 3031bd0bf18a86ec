/*
 * Checks the colour scheme table, the colours handed out per class and the hatch for regions
 * without a value. The scheme tests walk the whole table, so a newly added scheme is held to the
 * same rules on order, unique names and reserved colours. A few published sets are also compared
 * literally, which catches swapped red and blue bytes that the lightness order could miss.
 */
#include "thematic/schemes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Perceived lightness, enough to tell light from dark.
double Lightness(TColor c)
{
    // Red sits in the low byte of a TColor. The weights add up to 1, so the result runs from 0 for
    // black to 255 for white.
    const double r = c & 0xFF;
    const double g = (c >> 8) & 0xFF;
    const double b = (c >> 16) & 0xFF;
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

std::vector<TColor> Set(std::string_view scheme, int classes)
{
    const ColourScheme* s = SchemeByName(scheme);
    EXPECT_NE(s, nullptr) << scheme;
    // EXPECT_NE records the failure but lets the function go on, so an unknown name has to leave
    // here before the pointer is used.
    if (!s)
        return {};
    const auto set = s->set(classes);
    return {set.begin(), set.end()};
}

TEST(ColourSchemes, EverySetRunsFromLightToDark)
{
    for (const ColourScheme& scheme : ColourSchemes()) {
        for (int classes = MinSchemeClasses; classes <= MaxSchemeClasses; ++classes) {
            const auto set = scheme.set(classes);
            ASSERT_EQ(set.size(), static_cast<std::size_t>(classes));
            // The comparison is strict: two neighbouring classes of equal lightness fail too.
            for (std::size_t i = 1; i < set.size(); ++i)
                EXPECT_GT(Lightness(set[i - 1]), Lightness(set[i])) << scheme.name << " " << classes << " " << i;
        }
    }
}

// ColorBrewer's colours as it writes them (#RRGGBB), against ours in 0x00BBGGRR.
TEST(ColourSchemes, PublishedColoursInTheMapsByteOrder)
{
    // The byte pairs swap ends: #fecc5c has red FE, green CC and blue 5C, and becomes 0x5CCCFE.
    EXPECT_EQ(Set("YlOrRd", 5), (std::vector<TColor>{0xB2FFFF, 0x5CCCFE, 0x3C8DFD, 0x203BF0, 0x2600BD}))
        << "#ffffb2 #fecc5c #fd8d3c #f03b20 #bd0026";
    EXPECT_EQ(Set("Greys", 3), (std::vector<TColor>{0xF0F0F0, 0xBDBDBD, 0x636363}));
    EXPECT_EQ(Set("YlGnBu", 7).back(), 0x842C0Cu) << "#0c2c84";
    EXPECT_EQ(Set("Blues", 7).front(), 0xFFF3EFu) << "#eff3ff";
    EXPECT_EQ(Set("Greens", 4), (std::vector<TColor>{0xE9F8ED, 0xB3E4BA, 0x76C474, 0x458B23}))
        << "#edf8e9 #bae4b3 #74c476 #238b45";
    EXPECT_EQ(Set("Purples", 6)[1], 0xEBDADAu) << "#dadaeb";
}

TEST(ColourSchemes, NamedOnceEachInCzech)
{
    std::set<std::string_view> names;
    std::set<std::string_view> captions;
    for (const ColourScheme& scheme : ColourSchemes()) {
        EXPECT_TRUE(names.insert(scheme.name).second) << scheme.name;
        EXPECT_TRUE(captions.insert(scheme.caption).second) << scheme.caption;
        // Addresses are compared, so the lookup must return the table's own element, not an equal
        // copy.
        EXPECT_EQ(SchemeByName(scheme.name), &scheme);
    }
    EXPECT_EQ(SchemeByName("YlOrRd")->caption, "Žlutá–červená");
    EXPECT_EQ(SchemeByName("Viridis"), nullptr) << "no sequential ColorBrewer scheme";
    for (const char* name : {"YlOrRd", "YlGnBu", "Greens", "Purples", "Greys", "Blues", "Oranges"})
        EXPECT_NE(SchemeByName(name), nullptr) << name;
}

TEST(ColourSchemes, TheDefaultIsSafeForColourBlindReadersAndOnPaper)
{
    const ColourScheme& scheme = DefaultScheme();
    EXPECT_TRUE(scheme.colourBlindSafe);
    EXPECT_EQ(scheme.printFit(5), PrintFit::Good) << "five classes are the default";
    EXPECT_EQ(SchemeByName("YlOrRd")->printFit(7), PrintFit::Poor);
}

// A class painted white would vanish into the borders, one painted silver would read as
// unpainted, and none may look like a region without a value.
TEST(ColourSchemes, NoColourIsOneTheMapReservesOrTheHatchs)
{
    const std::set<TColor> reserved = {colours::White, colours::Silver, colours::Marker, NoValueHatch.background,
                                       NoValueHatch.line};
    // A set drops duplicates, so a size of five proves that the reserved colours all differ from
    // one another.
    EXPECT_EQ(reserved.size(), 5u);
    for (const ColourScheme& scheme : ColourSchemes())
        for (const TColor c : scheme.sets)
            EXPECT_EQ(reserved.count(c), 0u) << scheme.name << " " << std::hex << c;
}

TEST(ClassColours, OneColourPerClassEvenOutsideTheSets)
{
    const ColourScheme& s = *SchemeByName("Blues");
    EXPECT_TRUE(ClassColours(s, 0).empty());
    // A single class takes the middle colour of the three-class set, and two classes take its
    // ends.
    EXPECT_EQ(ClassColours(s, 1), (std::vector<TColor>{s.set(3)[1]}));
    EXPECT_EQ(ClassColours(s, 2), (std::vector<TColor>{s.set(3)[0], s.set(3)[2]}));
    EXPECT_EQ(ClassColours(s, 5), Set("Blues", 5));
    const std::vector<TColor> nine = ClassColours(s, 9);
    ASSERT_EQ(nine.size(), 9u);
    EXPECT_EQ(nine.front(), s.set(7).front());
    EXPECT_EQ(nine.back(), s.set(7).back());
    // Unlike within a set, neighbours may be equally light here.
    for (std::size_t i = 1; i < nine.size(); ++i)
        EXPECT_GE(Lightness(nine[i - 1]), Lightness(nine[i])) << i;
}

TEST(NoValueHatch, ThinRisingLinesOnGrey)
{
    EXPECT_EQ(NoValueCaption, "bez údaje");
    // The line pixels checked here have x + y divisible by 6: 0 + 0, 5 + 1, -1 + 1 and -2 - 4.
    EXPECT_EQ(NoValueHatch.at(0, 0), NoValueHatch.line);
    EXPECT_EQ(NoValueHatch.at(5, 1), NoValueHatch.line) << "rising to the right";
    EXPECT_EQ(NoValueHatch.at(1, 0), NoValueHatch.background);
    EXPECT_EQ(NoValueHatch.at(-1, 1), NoValueHatch.line) << "no break at the origin";
    EXPECT_EQ(NoValueHatch.at(-2, -4), NoValueHatch.line);
    int lines = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            lines += NoValueHatch.at(x, y) == NoValueHatch.line;
    // 60 is a multiple of 6, so the square holds whole periods: 3600 / 6 = 600.
    EXPECT_EQ(lines, 600) << "one pixel in six";
}

} // namespace
