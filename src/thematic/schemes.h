#pragma once
// The colours a kartogram paints its classes in: ColorBrewer's sequential schemes, light for low
// values to dark for high ones, and the grey with a hatch for regions without a value.
#include "platform/colour.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

// The class counts ColorBrewer draws each scheme for (of its 3 to 9, those the menu offers).
inline constexpr int MinSchemeClasses = 3;
inline constexpr int MaxSchemeClasses = 7;

// How a scheme reads on paper, as ColorBrewer rates it for each class count.
enum class PrintFit { Good, Doubtful, Poor };

struct ColourScheme {
    std::string_view name;    // ColorBrewer's own name, "YlOrRd"
    std::string_view caption; // Czech, UTF-8
    bool colourBlindSafe = false;
    // The sets for 3 to 7 classes one after the other, each light to dark.
    std::array<TColor, 25> sets{};
    std::array<PrintFit, 5> print{}; // for 3 to 7 classes

    // The set ColorBrewer gives for `classes`, which must lie in 3 to 7.
    constexpr std::span<const TColor> set(int classes) const
    {
        const auto first = static_cast<std::size_t>((classes - 1) * classes / 2 - 3);
        return std::span<const TColor>(sets).subspan(first, static_cast<std::size_t>(classes));
    }
    constexpr PrintFit printFit(int classes) const { return print[static_cast<std::size_t>(classes - 3)]; }
};

// Every scheme offered, in the order the legend lists them.
std::span<const ColourScheme> ColourSchemes();

// The scheme a kartogram starts with: safe for colour-blind readers, and good on paper with the
// default five classes.
const ColourScheme& DefaultScheme();

// The scheme of a ColorBrewer name, or nullptr.
const ColourScheme* SchemeByName(std::string_view name);

// One colour per class, light to dark. Classes can be fewer than asked (fewer distinct values
// than classes): one class takes the middle of the three-class set, two its ends; more than
// seven spread over the seven-class set, neighbours possibly alike. No class gives no colour.
std::vector<TColor> ClassColours(const ColourScheme& scheme, int classes);

// A region without a value ("bez údaje"): a neutral grey crossed by thin lines, so that it is
// never taken for a low value, in colour, on paper or to a colour-blind eye. Neither colour is
// one of any scheme's, nor white, silver or the marker grey of the map.
struct Hatch {
    TColor background = 0;
    TColor line = 0;
    int spacing = 1; // pixels from one line to the next along a row

    // Lines rise to the right, through the pixels whose x + y is a multiple of the spacing; in
    // map pixels, so that the pattern runs on unbroken across the parts of a region.
    constexpr TColor at(int x, int y) const
    {
        const long long s = spacing;
        const long long r = ((static_cast<long long>(x) + y) % s + s) % s;
        return r == 0 ? line : background;
    }
};

inline constexpr Hatch NoValueHatch{0xDCDCDC, 0x8C8C8C, 6};
inline constexpr std::string_view NoValueCaption = "bez údaje"; // UTF-8
