#pragma once
// The pixels of one region as masks, and the ring the keyboard focus draws around them.
#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

// A yes-or-no picture, row by row, one byte a pixel (0: no).
struct Mask {
    QSize size;
    std::vector<std::uint8_t> bits;

    Mask() = default;
    explicit Mask(QSize s) : size(s), bits(static_cast<std::size_t>(std::max(0, s.width()) * std::max(0, s.height())), 0) {}
    bool at(int x, int y) const { return bits[static_cast<std::size_t>(y) * size.width() + x] != 0; }
    void set(int x, int y) { bits[static_cast<std::size_t>(y) * size.width() + x] = 1; }
};

// Every pixel within `radius` (along both sides: a square) of a yes; and every yes whose whole
// square of `radius` is yes. Pixels beyond the mask count as no.
Mask Dilated(const Mask& mask, int radius);
Mask Eroded(const Mask& mask, int radius);

// A region's areas with the border lines between them filled in (lines up to 2 * `radius`
// wide), so that its outline runs round the region and not along its inner borders.
Mask Closed(const Mask& mask, int radius);

// The focus ring around the yes pixels of `inside`: a band RingWidth wide just outside them, dark
// next to the region and light beyond, so that it shows on every colour of the map; the rest
// transparent.
constexpr int RingWidth = 3;
constexpr QRgb RingDark = 0xFF000000;
constexpr QRgb RingLight = 0xFFFFFFFF;
QImage FocusRing(const Mask& inside);
