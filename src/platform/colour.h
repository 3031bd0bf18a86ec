#pragma once
#include <cstdint>

// A colour as the map data and the colouring files store it: 0x00BBGGRR, the low byte red.
using TColor = std::uint32_t;

namespace colours {
constexpr TColor Silver = 0xC0C0C0;   // an unpainted area
constexpr TColor White = 0xFFFFFF;    // borders and everything that is no region
constexpr TColor Marker = 0x808080;   // marks the clicked area for a moment
constexpr TColor Invalid = 0xFFFFFFFF; // what a pixel outside the bitmap reads as
constexpr TColor Black = 0x000000;

constexpr bool isValid(TColor c) { return c <= 0xFFFFFF; }
} // namespace colours
