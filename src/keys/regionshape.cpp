/*
 * Grows, shrinks and closes masks with a square filter and draws the focus ring from the result.
 * All of it rests on Spread(), which works in one direction: a pass along the rows and one along
 * the columns together cover a square of side 2 * radius + 1, and the cost per pixel does not rise
 * with the radius. Results keep the size of the mask given, so growth is cut off at its edge.
 * Eroded() and Closed() therefore work on a framed copy, while FocusRing() needs room for the ring
 * already left round the region.
 */
#include "keys/regionshape.h"

#include <algorithm>

namespace {

// One pass along rows (or columns) of the square filter: a pixel becomes `grow` when any pixel
// within `radius` along the line is `grow`.
Mask Spread(const Mask& mask, int radius, bool alongRows, std::uint8_t grow)
{
    const int w = mask.size.width();
    const int h = mask.size.height();
    Mask out(mask.size);
    const int lines = alongRows ? h : w;
    const int length = alongRows ? w : h;
    const auto index = [&](int line, int pos) {
        return alongRows ? static_cast<std::size_t>(line) * w + pos : static_cast<std::size_t>(pos) * w + line;
    };
    for (int line = 0; line < lines; ++line) {
        // The distance to the last `grow` pixel seen, from either side.
        std::vector<int> nearest(static_cast<std::size_t>(length), radius + 1);
        int since = radius + 1;
        // With radius 2 and `grow` 1, the row 0 0 0 1 0 0 0 gives 3 3 3 0 1 2 3 from the left and
        // 3 2 1 0 3 3 3 from the right. The smaller values are 3 2 1 0 1 2 3, and those up to 2
        // are set: 0 1 1 1 1 1 0. Distances stop at radius + 1, which stands for "too far".
        for (int pos = 0; pos < length; ++pos) {
            since = (mask.bits[index(line, pos)] != 0) == (grow != 0) ? 0 : std::min(since + 1, radius + 1);
            nearest[static_cast<std::size_t>(pos)] = since;
        }
        since = radius + 1;
        for (int pos = length - 1; pos >= 0; --pos) {
            since = (mask.bits[index(line, pos)] != 0) == (grow != 0) ? 0 : std::min(since + 1, radius + 1);
            nearest[static_cast<std::size_t>(pos)] = std::min(nearest[static_cast<std::size_t>(pos)], since);
        }
        for (int pos = 0; pos < length; ++pos) {
            const bool reached = nearest[static_cast<std::size_t>(pos)] <= radius;
            out.bits[index(line, pos)] = reached ? grow : static_cast<std::uint8_t>(1 - grow);
        }
    }
    return out;
}

} // namespace

Mask Dilated(const Mask& mask, int radius)
{
    return Spread(Spread(mask, radius, true, 1), radius, false, 1);
}

Mask Eroded(const Mask& mask, int radius)
{
    // A no spreads as a yes does in a dilation; beyond the mask everything is no.
    Mask framed(mask.size + QSize(2, 2));
    // Without the frame a region touching the edge would not shrink from that side. One pixel does
    // for any radius, as whatever lies farther out is also farther from the pixels inside.
    for (int y = 0; y < mask.size.height(); ++y)
        for (int x = 0; x < mask.size.width(); ++x)
            if (mask.at(x, y))
                framed.set(x + 1, y + 1);
    const Mask spread = Spread(Spread(framed, radius, true, 0), radius, false, 0);
    Mask out(mask.size);
    for (int y = 0; y < mask.size.height(); ++y)
        for (int x = 0; x < mask.size.width(); ++x)
            if (spread.at(x + 1, y + 1))
                out.set(x, y);
    return out;
}

Mask Closed(const Mask& mask, int radius)
{
    // Padded, so that the filling in never meets the edge of the mask.
    const int pad = radius + 1;
    Mask padded(mask.size + QSize(2 * pad, 2 * pad));
    for (int y = 0; y < mask.size.height(); ++y)
        for (int x = 0; x < mask.size.width(); ++x)
            if (mask.at(x, y))
                padded.set(x + pad, y + pad);
    // With radius 3 a gap of 6 pixels between two straight edges closes, each side growing by 3,
    // and the erosion finds nothing there to open again; a gap of 7 keeps one empty pixel and is
    // opened back to its full width.
    const Mask closed = Eroded(Dilated(padded, radius), radius);
    Mask out(mask.size);
    for (int y = 0; y < mask.size.height(); ++y)
        for (int x = 0; x < mask.size.width(); ++x)
            if (closed.at(x + pad, y + pad) || mask.at(x, y))
                out.set(x, y);
    return out;
}

QImage FocusRing(const Mask& inside)
{
    QImage ring(inside.size, QImage::Format_ARGB32_Premultiplied);
    // An empty mask, or an image that cannot be allocated, gives a null image, which has no lines
    // to write to.
    if (ring.isNull())
        return ring;
    ring.fill(Qt::transparent);
    // The light mask covers the dark one as well, so dark is tested first below; light is left
    // with the outermost pixel, at distance RingWidth.
    const Mask dark = Dilated(inside, RingWidth - 1);
    const Mask light = Dilated(inside, RingWidth);
    for (int y = 0; y < inside.size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(ring.scanLine(y));
        for (int x = 0; x < inside.size.width(); ++x) {
            if (inside.at(x, y))
                continue;
            if (dark.at(x, y))
                line[x] = RingDark;
            else if (light.at(x, y))
                line[x] = RingLight;
        }
    }
    return ring;
}
