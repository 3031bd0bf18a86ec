#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class Bitmap;

// The unpainted areas of a map, numbered: every 4-connected area of silver gets its own number
// from 1 up, every other pixel (white lines and background, drawn context, anything painted) 0.
// It is made from the map as opened, so that what lies under a pixel is one look-up, however
// the map is painted later. Copies share the numbers, which never change once made, so that
// whoever needs the areas of the open map takes them from the one numbering made at its opening.
class AreaLabels {
public:
    AreaLabels() = default;
    explicit AreaLabels(const Bitmap& bitmap);
    // Copied, never moved from: a copy costs a shared pointer, and one left behind stays whole.
    AreaLabels(const AreaLabels&) = default;
    AreaLabels& operator=(const AreaLabels&) = default;

    int width() const { return m_width; }
    int height() const { return m_height; }
    int areaCount() const { return m_areaCount; }
    // The number of the area holding (x, y); 0 outside the map and on every pixel not silver.
    int areaAt(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return 0;
        return static_cast<int>(m_data[static_cast<std::size_t>(y) * m_width + x]);
    }
    // Row y (0 <= y < height()): for passes over every pixel.
    const std::uint32_t* row(int y) const { return m_data + static_cast<std::size_t>(y) * m_width; }

private:
    int m_width = 0;
    int m_height = 0;
    int m_areaCount = 0;
    std::shared_ptr<const std::vector<std::uint32_t>> m_labels; // row by row
    const std::uint32_t* m_data = nullptr;                      // m_labels' first
};
