/*
 * Holds the fixed table of colour schemes and picks from it the colours for a given number of
 * classes. A scheme stores its five sets end to end in one flat list of 3 + 4 + 5 + 6 + 7 = 25
 * colours, so the order and the length of the sets must be kept when a row is edited. Callers get
 * a scheme by listing them, by name or as the default, and pass it to ClassColours. The table is
 * constant and lives as long as the program, so spans, references and pointers into it stay valid.
 */
#include "thematic/schemes.h"

namespace {

// Packs a colour with red in the lowest byte and blue in the third: 255, 237, 160 becomes
// 0xA0EDFF, not 0xFFEDA0. The parts are not masked, so each must lie within 0 to 255 or it would
// spill into its neighbour. Being constexpr, it lets the whole table be built at compile time.
constexpr TColor Rgb(unsigned r, unsigned g, unsigned b)
{
    return static_cast<TColor>(r | (g << 8) | (b << 16));
}

// The colours as ColorBrewer publishes them (colorbrewer2.org, Cynthia Brewer, Mark Harrower and
// The Pennsylvania State University), each row a set of 3 to 7 classes, a set of six or seven
// continued on the next row. ColorBrewer rates every sequential scheme safe for colour-blind
// readers; its print ratings are those of the sets for 3 to 7 classes.
constexpr std::array<ColourScheme, 10> Schemes{{
    {"YlOrRd", "Žlutá–červená", true,
     {{
         Rgb(255, 237, 160), Rgb(254, 178, 76), Rgb(240, 59, 32),
         Rgb(255, 255, 178), Rgb(254, 204, 92), Rgb(253, 141, 60), Rgb(227, 26, 28),
         Rgb(255, 255, 178), Rgb(254, 204, 92), Rgb(253, 141, 60), Rgb(240, 59, 32), Rgb(189, 0, 38),
         Rgb(255, 255, 178), Rgb(254, 217, 118), Rgb(254, 178, 76), Rgb(253, 141, 60),
         Rgb(240, 59, 32), Rgb(189, 0, 38),
         Rgb(255, 255, 178), Rgb(254, 217, 118), Rgb(254, 178, 76), Rgb(253, 141, 60),
         Rgb(252, 78, 42), Rgb(227, 26, 28), Rgb(177, 0, 38),
     }},
     {PrintFit::Good, PrintFit::Good, PrintFit::Doubtful, PrintFit::Doubtful, PrintFit::Poor}},
    {"YlOrBr", "Žlutá–hnědá", true,
     {{
         Rgb(255, 247, 188), Rgb(254, 196, 79), Rgb(217, 95, 14),
         Rgb(255, 255, 212), Rgb(254, 217, 142), Rgb(254, 153, 41), Rgb(204, 76, 2),
         Rgb(255, 255, 212), Rgb(254, 217, 142), Rgb(254, 153, 41), Rgb(217, 95, 14), Rgb(153, 52, 4),
         Rgb(255, 255, 212), Rgb(254, 227, 145), Rgb(254, 196, 79), Rgb(254, 153, 41),
         Rgb(217, 95, 14), Rgb(153, 52, 4),
         Rgb(255, 255, 212), Rgb(254, 227, 145), Rgb(254, 196, 79), Rgb(254, 153, 41),
         Rgb(236, 112, 20), Rgb(204, 76, 2), Rgb(140, 45, 4),
     }},
     {PrintFit::Good, PrintFit::Good, PrintFit::Doubtful, PrintFit::Poor, PrintFit::Poor}},
    {"YlGnBu", "Žlutá–zelená–modrá", true,
     {{
         Rgb(237, 248, 177), Rgb(127, 205, 187), Rgb(44, 127, 184),
         Rgb(255, 255, 204), Rgb(161, 218, 180), Rgb(65, 182, 196), Rgb(34, 94, 168),
         Rgb(255, 255, 204), Rgb(161, 218, 180), Rgb(65, 182, 196), Rgb(44, 127, 184), Rgb(37, 52, 148),
         Rgb(255, 255, 204), Rgb(199, 233, 180), Rgb(127, 205, 187), Rgb(65, 182, 196),
         Rgb(44, 127, 184), Rgb(37, 52, 148),
         Rgb(255, 255, 204), Rgb(199, 233, 180), Rgb(127, 205, 187), Rgb(65, 182, 196),
         Rgb(29, 145, 192), Rgb(34, 94, 168), Rgb(12, 44, 132),
     }},
     {PrintFit::Good, PrintFit::Good, PrintFit::Good, PrintFit::Doubtful, PrintFit::Doubtful}},
    {"YlGn", "Žlutá–zelená", true,
     {{
         Rgb(247, 252, 185), Rgb(173, 221, 142), Rgb(49, 163, 84),
         Rgb(255, 255, 204), Rgb(194, 230, 153), Rgb(120, 198, 121), Rgb(35, 132, 67),
         Rgb(255, 255, 204), Rgb(194, 230, 153), Rgb(120, 198, 121), Rgb(49, 163, 84), Rgb(0, 104, 55),
         Rgb(255, 255, 204), Rgb(217, 240, 163), Rgb(173, 221, 142), Rgb(120, 198, 121),
         Rgb(49, 163, 84), Rgb(0, 104, 55),
         Rgb(255, 255, 204), Rgb(217, 240, 163), Rgb(173, 221, 142), Rgb(120, 198, 121),
         Rgb(65, 171, 93), Rgb(35, 132, 67), Rgb(0, 90, 50),
     }},
     {PrintFit::Good, PrintFit::Good, PrintFit::Good, PrintFit::Poor, PrintFit::Poor}},
    {"Greens", "Zelená", true,
     {{
         Rgb(229, 245, 224), Rgb(161, 217, 155), Rgb(49, 163, 84),
         Rgb(237, 248, 233), Rgb(186, 228, 179), Rgb(116, 196, 118), Rgb(35, 139, 69),
         Rgb(237, 248, 233), Rgb(186, 228, 179), Rgb(116, 196, 118), Rgb(49, 163, 84), Rgb(0, 109, 44),
         Rgb(237, 248, 233), Rgb(199, 233, 192), Rgb(161, 217, 155), Rgb(116, 196, 118),
         Rgb(49, 163, 84), Rgb(0, 109, 44),
         Rgb(237, 248, 233), Rgb(199, 233, 192), Rgb(161, 217, 155), Rgb(116, 196, 118),
         Rgb(65, 171, 93), Rgb(35, 139, 69), Rgb(0, 90, 50),
     }},
     {PrintFit::Good, PrintFit::Poor, PrintFit::Poor, PrintFit::Poor, PrintFit::Poor}},
    {"Blues", "Modrá", true,
     {{
         Rgb(222, 235, 247), Rgb(158, 202, 225), Rgb(49, 130, 189),
         Rgb(239, 243, 255), Rgb(189, 215, 231), Rgb(107, 174, 214), Rgb(33, 113, 181),
         Rgb(239, 243, 255), Rgb(189, 215, 231), Rgb(107, 174, 214), Rgb(49, 130, 189), Rgb(8, 81, 156),
         Rgb(239, 243, 255), Rgb(198, 219, 239), Rgb(158, 202, 225), Rgb(107, 174, 214),
         Rgb(49, 130, 189), Rgb(8, 81, 156),
         Rgb(239, 243, 255), Rgb(198, 219, 239), Rgb(158, 202, 225), Rgb(107, 174, 214),
         Rgb(66, 146, 198), Rgb(33, 113, 181), Rgb(8, 69, 148),
     }},
     {PrintFit::Good, PrintFit::Doubtful, PrintFit::Poor, PrintFit::Poor, PrintFit::Poor}},
    {"Purples", "Fialová", true,
     {{
         Rgb(239, 237, 245), Rgb(188, 189, 220), Rgb(117, 107, 177),
         Rgb(242, 240, 247), Rgb(203, 201, 226), Rgb(158, 154, 200), Rgb(106, 81, 163),
         Rgb(242, 240, 247), Rgb(203, 201, 226), Rgb(158, 154, 200), Rgb(117, 107, 177), Rgb(84, 39, 143),
         Rgb(242, 240, 247), Rgb(218, 218, 235), Rgb(188, 189, 220), Rgb(158, 154, 200),
         Rgb(117, 107, 177), Rgb(84, 39, 143),
         Rgb(242, 240, 247), Rgb(218, 218, 235), Rgb(188, 189, 220), Rgb(158, 154, 200),
         Rgb(128, 125, 186), Rgb(106, 81, 163), Rgb(74, 20, 134),
     }},
     {PrintFit::Good, PrintFit::Poor, PrintFit::Poor, PrintFit::Poor, PrintFit::Poor}},
    {"Oranges", "Oranžová", true,
     {{
         Rgb(254, 230, 206), Rgb(253, 174, 107), Rgb(230, 85, 13),
         Rgb(254, 237, 222), Rgb(253, 190, 133), Rgb(253, 141, 60), Rgb(217, 71, 1),
         Rgb(254, 237, 222), Rgb(253, 190, 133), Rgb(253, 141, 60), Rgb(230, 85, 13), Rgb(166, 54, 3),
         Rgb(254, 237, 222), Rgb(253, 208, 162), Rgb(253, 174, 107), Rgb(253, 141, 60),
         Rgb(230, 85, 13), Rgb(166, 54, 3),
         Rgb(254, 237, 222), Rgb(253, 208, 162), Rgb(253, 174, 107), Rgb(253, 141, 60),
         Rgb(241, 105, 19), Rgb(217, 72, 1), Rgb(140, 45, 4),
     }},
     {PrintFit::Good, PrintFit::Doubtful, PrintFit::Poor, PrintFit::Poor, PrintFit::Poor}},
    {"Reds", "Červená", true,
     {{
         Rgb(254, 224, 210), Rgb(252, 146, 114), Rgb(222, 45, 38),
         Rgb(254, 229, 217), Rgb(252, 174, 145), Rgb(251, 106, 74), Rgb(203, 24, 29),
         Rgb(254, 229, 217), Rgb(252, 174, 145), Rgb(251, 106, 74), Rgb(222, 45, 38), Rgb(165, 15, 21),
         Rgb(254, 229, 217), Rgb(252, 187, 161), Rgb(252, 146, 114), Rgb(251, 106, 74),
         Rgb(222, 45, 38), Rgb(165, 15, 21),
         Rgb(254, 229, 217), Rgb(252, 187, 161), Rgb(252, 146, 114), Rgb(251, 106, 74),
         Rgb(239, 59, 44), Rgb(203, 24, 29), Rgb(153, 0, 13),
     }},
     {PrintFit::Good, PrintFit::Doubtful, PrintFit::Doubtful, PrintFit::Poor, PrintFit::Poor}},
    {"Greys", "Šedá", true,
     {{
         Rgb(240, 240, 240), Rgb(189, 189, 189), Rgb(99, 99, 99),
         Rgb(247, 247, 247), Rgb(204, 204, 204), Rgb(150, 150, 150), Rgb(82, 82, 82),
         Rgb(247, 247, 247), Rgb(204, 204, 204), Rgb(150, 150, 150), Rgb(99, 99, 99), Rgb(37, 37, 37),
         Rgb(247, 247, 247), Rgb(217, 217, 217), Rgb(189, 189, 189), Rgb(150, 150, 150),
         Rgb(99, 99, 99), Rgb(37, 37, 37),
         Rgb(247, 247, 247), Rgb(217, 217, 217), Rgb(189, 189, 189), Rgb(150, 150, 150),
         Rgb(115, 115, 115), Rgb(82, 82, 82), Rgb(37, 37, 37),
     }},
     {PrintFit::Good, PrintFit::Good, PrintFit::Doubtful, PrintFit::Poor, PrintFit::Poor}},
}};

} // namespace

// The span is a view of the table in the order written above, not a copy; reordering the rows
// changes the order in which callers see the schemes.
std::span<const ColourScheme> ColourSchemes()
{
    return Schemes;
}

// The lookup result is dereferenced without a test, so the name given here must stay the name of a
// row in the table. Renaming or removing that row means changing this line with it.
const ColourScheme& DefaultScheme()
{
    return *SchemeByName("YlGnBu");
}

// The match is exact, upper and lower case included, and goes by the short name, not the Czech
// caption: "Blues" finds a scheme, "blues" and "Modrá" do not. An unknown name gives nullptr,
// which the caller has to test for.
const ColourScheme* SchemeByName(std::string_view name)
{
    for (const ColourScheme& scheme : Schemes)
        if (scheme.name == name)
            return &scheme;
    return nullptr;
}

// Gives exactly `classes` colours, from the lightest for the lowest class to the darkest for the
// highest, or none when `classes` is below 1. KartogramLegendRows takes its colours by class index
// and falls back to 0 past the end, so the length has to agree with the number of classes.
std::vector<TColor> ClassColours(const ColourScheme& scheme, int classes)
{
    if (classes < 1)
        return {};
    // The table has a set of its own for each of these sizes, and a smaller set is not the start
    // of a larger one: "YlGnBu" opens with 237, 248, 177 for three classes but with 255, 255, 204
    // for four. A class can therefore change colour when the number of classes changes.
    if (classes >= MinSchemeClasses && classes <= MaxSchemeClasses) {
        const std::span<const TColor> set = scheme.set(classes);
        return {set.begin(), set.end()};
    }
    // One or two classes have no set, so they borrow from the set of three. A single class takes
    // the middle colour, which is neither the palest nor the darkest.
    if (classes == 1)
        return {scheme.set(3)[1]};
    // Two classes take the ends of the set of three and skip its middle, for the widest contrast
    // that set offers.
    if (classes == 2)
        return {scheme.set(3)[0], scheme.set(3)[2]};
    // From here on there are more classes than the largest set has colours, so some neighbouring
    // classes must share one. It also means that classes - 1 is never 0 in the division below.
    const std::span<const TColor> set = scheme.set(MaxSchemeClasses);
    std::vector<TColor> colours;
    colours.reserve(static_cast<std::size_t>(classes));
    // The index is i * 6 / (classes - 1) rounded to the nearest whole number, halves upwards, done
    // in integers by doubling both sides and adding classes - 1 before dividing. For 9 classes the
    // indices are 0, 1, 2, 2, 3, 4, 5, 5, 6: the ends are always reached, and the third and fourth
    // classes look the same, as do the seventh and eighth.
    for (int i = 0; i < classes; ++i) {
        // Evenly over the set, the lightest and the darkest at the ends.
        const long long at = (static_cast<long long>(i) * (MaxSchemeClasses - 1) * 2 + (classes - 1)) /
                             (2LL * (classes - 1));
        colours.push_back(set[static_cast<std::size_t>(at)]);
    }
    return colours;
}
