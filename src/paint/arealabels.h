#pragma once
#include <cstdint>
#include <vector>

class Bitmap;

// The unpainted areas of a map, numbered: every 4-connected area of silver gets its own number
// from 1 up, every other pixel (white lines and background, drawn context, anything painted) 0.
// It is made from the map as opened, so that what lies under a pixel is one look-up, however
// the map is painted later.
class AreaLabels {
public:
    AreaLabels() = default;
    explicit AreaLabels(const Bitmap& bitmap);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int areaCount() const { return m_areaCount; }
    // The number of the area holding (x, y); 0 outside the map and on every pixel not silver.
    int areaAt(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return 0;
        return static_cast<int>(m_labels[static_cast<std::size_t>(y) * m_width + x]);
    }
    // Row y (0 <= y < height()): for passes over every pixel.
    const std::uint32_t* row(int y) const { return m_labels.data() + static_cast<std::size_t>(y) * m_width; }

private:
    int m_width = 0;
    int m_height = 0;
    int m_areaCount = 0;
    std::vector<std::uint32_t> m_labels; // row by row
};
