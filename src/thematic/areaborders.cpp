/*
 * Works out the edge pixels of the areas once, in the constructor, and lets of() answer from the
 * stored result. One pass marks the pixels whose row is the area's own on both sides, a second
 * looks down the square's column through those marks and counts edge pixels by area, and a last
 * one writes their positions. m_first holds the offsets that cut m_pixels into areas, so the two
 * are only valid together.
 */
#include "thematic/areaborders.h"

#include <algorithm>

namespace {

// Marks of a pixel in the working array.
constexpr std::uint8_t AcrossInside = 1; // the row holds only its area from x - reach to x + reach
constexpr std::uint8_t OnEdge = 2;

} // namespace

AreaBorders::AreaBorders(const AreaLabels& labels, int reach)
{
    const int width = labels.width();
    const int height = labels.height();
    const auto areas = static_cast<std::size_t>(labels.areaCount());
    // Sized before the early return, so that of() finds empty ranges on a map without pixels.
    m_first.assign(areas + 2, 0);
    if (width <= 0 || height <= 0)
        return;
    reach = std::max(reach, 0);
    const auto w = static_cast<std::size_t>(width);
    std::vector<std::uint8_t> marks(w * static_cast<std::size_t>(height), 0);

    // The square is the area's own where each of its rows is, across, and holds that area: the
    // rows first, run by run, then the columns of the square, a look per row.
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = labels.row(y);
        std::uint8_t* mark = marks.data() + static_cast<std::size_t>(y) * w;
        int start = 0;
        while (start < width) {
            int end = start + 1;
            while (end < width && row[end] == row[start])
                ++end;
            // With reach 1 a run over x = 4 to 9 (end 10) marks 5 to 8; a run shorter than 2 *
            // reach + 1 marks nothing.
            for (int x = start + reach; x < end - reach; ++x)
                mark[x] = AcrossInside;
            start = end;
        }
    }
    std::vector<std::uint32_t> counts(areas + 1, 0);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = labels.row(y);
        std::uint8_t* mark = marks.data() + static_cast<std::size_t>(y) * w;
        // Also keeps y + dy within the map in the loop below.
        const bool wholeSquare = y >= reach && y + reach < height;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t area = row[x];
            if (area == 0)
                continue;
            bool inside = wholeSquare;
            for (int dy = -reach; inside && dy <= reach; ++dy) {
                const std::size_t at = static_cast<std::size_t>(y + dy) * w + static_cast<std::size_t>(x);
                inside = (marks[at] & AcrossInside) && labels.row(y + dy)[x] == area;
            }
            if (!inside) {
                // Added as a separate bit, since the rows below still read AcrossInside from this
                // pixel.
                mark[x] |= OnEdge;
                ++counts[area];
            }
        }
    }
    // Running totals: 3 edge pixels in area 1 and 2 in area 2 make m_first 0, 0, 3, 5.
    for (std::size_t area = 1; area <= areas; ++area)
        m_first[area + 1] = m_first[area] + counts[area];
    m_pixels.resize(m_first[areas + 1]);
    // The next free place of each area, advanced while m_first keeps the starts.
    std::vector<std::uint32_t> next(m_first.begin(), m_first.end() - 1);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = labels.row(y);
        const std::uint8_t* mark = marks.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < width; ++x)
            if (mark[x] & OnEdge)
                m_pixels[next[row[x]]++] = static_cast<std::uint32_t>(static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x));
    }
}

std::span<const std::uint32_t> AreaBorders::of(int area) const
{
    // The last entry of m_first is only an end, so no area starts there.
    if (area <= 0 || static_cast<std::size_t>(area) + 1 >= m_first.size())
        return {};
    const auto a = static_cast<std::size_t>(area);
    return {m_pixels.data() + m_first[a], m_pixels.data() + m_first[a + 1]};
}
