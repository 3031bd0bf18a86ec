#include "paint/snap.h"

#include "platform/bitmap.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
constexpr int SnapRadius = 5;
}

int BitmapCoordinate(int widgetCoordinate, double zoom)
{
    const double q = std::nearbyint(static_cast<double>(widgetCoordinate) / zoom);
    if (std::isnan(q))
        return std::numeric_limits<int>::min();
    if (q <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (q >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(q);
}

QPoint SnapToRegion(const Bitmap& bitmap, QPoint p, TColor current)
{
    if (bitmap.pixel(p.x(), p.y()) != colours::White)
        return p;
    bool found = false;
    QPoint best = p;
    long long bestDistance = 0;
    // 64-bit offsets: a press near the ends of the integer range must not wrap around.
    for (long long dx = -SnapRadius; dx <= SnapRadius; ++dx) {
        for (long long dy = -SnapRadius; dy <= SnapRadius; ++dy) {
            const long long x = p.x() + dx;
            const long long y = p.y() + dy;
            if (x < 0 || y < 0 || x >= bitmap.width() || y >= bitmap.height())
                continue; // outside: reads as the invalid colour, never a candidate
            const TColor c = bitmap.pixel(static_cast<int>(x), static_cast<int>(y));
            if (c != colours::Silver && c != current)
                continue;
            const long long distance = std::llabs(dx) + std::llabs(dy);
            if (!found || distance < bestDistance) {
                found = true;
                best = QPoint(static_cast<int>(x), static_cast<int>(y));
                bestDistance = distance;
            }
        }
    }
    return best;
}
