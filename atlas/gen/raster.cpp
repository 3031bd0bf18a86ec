#include "raster.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace atlas {
namespace {

constexpr double kFar = 1e6;  // keeps far-away points within the rasteriser's fixed-point range

int idAt(const QImage& ids, int x, int y) {
    if (x < 0 || y < 0 || x >= ids.width() || y >= ids.height()) return 0;
    return static_cast<int>(reinterpret_cast<const QRgb*>(ids.constScanLine(y))[x] & 0xFFFFFF);
}

QPainterPath pathOf(const Frame& frame, const MultiPolygon& shape) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const QRectF view(-2, -2, frame.width() + 4, frame.height() + 4);
    for (const auto& polygon : shape) {
        QPainterPath piece;
        piece.setFillRule(Qt::OddEvenFill);
        for (const auto& ring : polygon.rings) {
            if (ring.size() < 3) continue;
            QPolygonF points;
            for (const auto& p : unwrapRing(ring, frame.projection().centreLon())) {
                QPointF q = frame.toPixel(p);
                q.setX(std::clamp(q.x(), -kFar, kFar));
                q.setY(std::clamp(q.y(), -kFar, kFar));
                points << q;
            }
            piece.addPolygon(points);
            piece.closeSubpath();
        }
        if (piece.boundingRect().intersects(view)) path.addPath(piece);
    }
    return path;
}

void fillPath(QImage& ids, const QPainterPath& path, int id) {
    QPainter painter(&ids);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(0xFF000000u | static_cast<QRgb>(id)));
    painter.drawPath(path);
}

}  // namespace

QImage drawIds(const Frame& frame, const std::vector<RegionShape>& regions,
               const std::vector<MultiPolygon>& context) {
    QImage ids(frame.width(), frame.height(), QImage::Format_RGB32);
    ids.fill(0xFF000000u);
    const int n = static_cast<int>(regions.size());
    for (std::size_t k = 0; k < context.size(); ++k)
        fillPath(ids, pathOf(frame, context[k]), n + 1 + static_cast<int>(k));
    for (int i = 0; i < n; ++i) fillPath(ids, pathOf(frame, regions[i].shape), i + 1);
    return ids;
}

void drawDisc(QImage& ids, QPointF centre, int radius, int id) {
    const int cx = static_cast<int>(std::floor(centre.x())), cy = static_cast<int>(std::floor(centre.y()));
    for (int y = cy - radius; y <= cy + radius; ++y) {
        if (y < 0 || y >= ids.height()) continue;
        QRgb* line = reinterpret_cast<QRgb*>(ids.scanLine(y));
        for (int x = cx - radius; x <= cx + radius; ++x) {
            if (x < 0 || x >= ids.width()) continue;
            const int dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy <= radius * radius + radius) line[x] = 0xFF000000u | static_cast<QRgb>(id);
        }
    }
}

QImage compose(const QImage& ids, int regionCount) {
    QImage out(ids.size(), QImage::Format_Indexed8);
    out.setColorTable({kWhite, kSilver, kContext});
    const auto isRegion = [regionCount](int id) { return id >= 1 && id <= regionCount; };
    for (int y = 0; y < ids.height(); ++y) {
        uchar* line = out.scanLine(y);
        for (int x = 0; x < ids.width(); ++x) {
            const int a = idAt(ids, x, y);
            uchar value = 0;
            if (isRegion(a)) {
                // A border belongs to the region on its left or upper side: one pixel wide.
                const int right = idAt(ids, x + 1, y), down = idAt(ids, x, y + 1);
                const bool border = (right != 0 && right != a) || (down != 0 && down != a);
                value = border ? 0 : 1;
            } else if (a != 0) {
                // Land cut by the frame gets no line along the frame.
                const auto near = [&](int nx, int ny) {
                    return (nx < 0 || ny < 0 || nx >= ids.width() || ny >= ids.height()) ? a : idAt(ids, nx, ny);
                };
                const int n[4] = {near(x + 1, y), near(x - 1, y), near(x, y + 1), near(x, y - 1)};
                bool touchesRegion = false, edge = false;
                for (int b : n) {
                    touchesRegion = touchesRegion || isRegion(b);
                    edge = edge || b != a;
                }
                value = touchesRegion ? 0 : (edge ? 2 : 0);
            }
            line[x] = value;
        }
    }
    return out;
}

std::vector<Area> findAreas(const QImage& bitmap, const QImage& ids) {
    const int w = bitmap.width(), h = bitmap.height();
    const auto silver = [&](int x, int y) { return bitmap.pixel(x, y) == kSilver; };
    std::vector<uchar> isSilver(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) isSilver[static_cast<std::size_t>(y) * w + x] = silver(x, y);

    // Chamfer distance to the nearest pixel that is not silver (outside counts as not silver).
    std::vector<int> dist(isSilver.size());
    const int big = std::numeric_limits<int>::max() / 4;
    auto at = [&](int x, int y) -> int {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return dist[static_cast<std::size_t>(y) * w + x];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            if (!isSilver[i]) { dist[i] = 0; continue; }
            int d = big;
            d = std::min({d, at(x - 1, y) + 3, at(x, y - 1) + 3, at(x - 1, y - 1) + 4, at(x + 1, y - 1) + 4});
            dist[i] = d;
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            if (!isSilver[i]) continue;
            dist[i] = std::min({dist[i], at(x + 1, y) + 3, at(x, y + 1) + 3, at(x + 1, y + 1) + 4, at(x - 1, y + 1) + 4});
        }

    std::vector<int> label(isSilver.size(), -1);
    std::vector<Area> areas;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t start = static_cast<std::size_t>(y) * w + x;
            if (!isSilver[start] || label[start] >= 0) continue;
            Area area;
            area.region = idAt(ids, x, y) - 1;
            int best = -1;
            const int index = static_cast<int>(areas.size());
            label[start] = index;
            stack.assign(1, {x, y});
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                const std::size_t i = static_cast<std::size_t>(py) * w + px;
                ++area.pixels;
                // Reading order decides between equally deep pixels.
                const int d = dist[i];
                if (d > best || (d == best && (py < area.seed.y() || (py == area.seed.y() && px < area.seed.x())))) {
                    best = d;
                    area.seed = {px, py};
                }
                const int nx[4] = {px + 1, px - 1, px, px};
                const int ny[4] = {py, py, py + 1, py - 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
                    const std::size_t j = static_cast<std::size_t>(ny[k]) * w + nx[k];
                    if (isSilver[j] && label[j] < 0) {
                        label[j] = index;
                        stack.push_back({nx[k], ny[k]});
                    }
                }
            }
            areas.push_back(area);
        }
    return areas;
}

namespace {

std::vector<std::vector<Area>> byRegion(const std::vector<Area>& areas, int regionCount) {
    std::vector<std::vector<Area>> out(static_cast<std::size_t>(regionCount));
    for (const auto& a : areas)
        if (a.region >= 0 && a.region < regionCount) out[a.region].push_back(a);
    for (auto& list : out)
        std::stable_sort(list.begin(), list.end(), [](const Area& a, const Area& b) { return a.pixels > b.pixels; });
    return out;
}

void whiten(QImage& bitmap, QPoint seed) {
    // Flood the area with white, iteratively.
    std::vector<QPoint> stack{seed};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= bitmap.width() || p.y() >= bitmap.height()) continue;
        uchar* line = bitmap.scanLine(p.y());
        if (line[p.x()] != 1) continue;
        line[p.x()] = 0;
        stack.push_back({p.x() + 1, p.y()});
        stack.push_back({p.x() - 1, p.y()});
        stack.push_back({p.x(), p.y() + 1});
        stack.push_back({p.x(), p.y() - 1});
    }
}

}  // namespace

QPointF awayFromDiscs(QPointF p, const std::vector<QPointF>& placed, double minDistance) {
    // Two islands a few kilometres apart would share one disc; push the later one aside.
    for (int round = 0; round < 32; ++round) {
        bool moved = false;
        for (const QPointF& q : placed) {
            const QPointF d = p - q;
            const double length = std::hypot(d.x(), d.y());
            if (length >= minDistance) continue;
            const QPointF direction = length > 1e-9 ? d / length : QPointF(1, 0);
            p = q + direction * minDistance;
            moved = true;
        }
        if (!moved) break;
    }
    return p;
}

RasterMap rasterize(const Frame& frame, const std::vector<RegionShape>& regions,
                    const std::vector<MultiPolygon>& context, const RasterOptions& options) {
    const int n = static_cast<int>(regions.size());
    QImage ids = drawIds(frame, regions, context);
    QImage bitmap = compose(ids, n);
    auto grouped = byRegion(findAreas(bitmap, ids), n);

    // Regions too small to see get a disc at their place, the smallest drawn last so that a
    // neighbouring disc never hides them.
    std::vector<std::pair<int, int>> small;  // (largest area, region)
    for (int i = 0; i < n; ++i) {
        const int largest = grouped[i].empty() ? 0 : grouped[i].front().pixels;
        if (largest < options.minRegionArea) small.push_back({largest, i});
    }
    std::sort(small.begin(), small.end(), [](auto a, auto b) { return a.first > b.first; });
    bool changed = false;
    std::vector<QPointF> placed;
    for (const auto& [largest, i] : small) {
        std::optional<LonLat> at = regions[i].anchor;
        if (!at && !regions[i].shape.empty()) {
            const auto biggest = std::max_element(regions[i].shape.begin(), regions[i].shape.end(),
                [](const Polygon& a, const Polygon& b) {
                    return std::abs(ringAreaKm2(a.rings.empty() ? Ring{} : a.rings[0])) <
                           std::abs(ringAreaKm2(b.rings.empty() ? Ring{} : b.rings[0]));
                });
            at = roughCentre(*biggest);
        }
        if (!at) continue;
        LonLat where = *at;
        where.lon = unwrapRing({where}, frame.projection().centreLon())[0].lon;
        QPointF p = frame.toPixel(where);
        if (p.x() < 0 || p.y() < 0 || p.x() >= frame.width() || p.y() >= frame.height()) continue;
        p = awayFromDiscs(p, placed, 2.0 * options.discRadius + 3);
        placed.push_back(p);
        drawDisc(ids, p, options.discRadius, i + 1);
        changed = true;
    }
    if (changed) {
        bitmap = compose(ids, n);
        grouped = byRegion(findAreas(bitmap, ids), n);
    }

    RasterMap out;
    out.areas.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        auto& list = grouped[i];
        for (std::size_t k = 0; k < list.size(); ++k) {
            const bool keep = k == 0 || (list[k].pixels >= options.minPieceArea &&
                                         static_cast<int>(k) <= options.maxPieces);
            if (keep) out.areas[i].push_back(list[k]);
            else whiten(bitmap, list[k].seed);
        }
    }
    out.bitmap = bitmap;
    return out;
}

}  // namespace atlas
