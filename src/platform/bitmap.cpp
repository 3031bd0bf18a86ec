#include "platform/bitmap.h"

#include "platform/picturefile.h"

#include <vector>

Bitmap::Bitmap(int width, int height, TColor fill)
    : m_image(qMax(0, width), qMax(0, height), QImage::Format_RGB32)
{
    if (!m_image.isNull())
        m_image.fill(toQRgb(colours::isValid(fill) ? fill : colours::White));
}

Bitmap::Bitmap(QImage image)
    : m_image(image.format() == QImage::Format_RGB32 ? std::move(image)
                                                     : image.convertToFormat(QImage::Format_RGB32))
{
}

Bitmap& Bitmap::operator=(const Bitmap& other)
{
    m_image = other.m_image;
    m_observer = nullptr;
    m_changedTop = 0;
    m_changedBottom = -1;
    return *this;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept
{
    m_image = std::move(other.m_image);
    m_observer = nullptr;
    m_changedTop = 0;
    m_changedBottom = -1;
    return *this;
}

void Bitmap::noteChanged(int y, int x1, int x2)
{
    if (m_changedTop > m_changedBottom) {
        m_changedLeft = x1;
        m_changedRight = x2;
        m_changedTop = m_changedBottom = y;
        return;
    }
    m_changedLeft = std::min(m_changedLeft, x1);
    m_changedRight = std::max(m_changedRight, x2);
    m_changedTop = std::min(m_changedTop, y);
    m_changedBottom = std::max(m_changedBottom, y);
}

QRect Bitmap::takeChangedArea()
{
    if (m_changedTop > m_changedBottom)
        return {};
    const QRect area(QPoint(m_changedLeft, m_changedTop), QPoint(m_changedRight, m_changedBottom));
    m_changedTop = 0;
    m_changedBottom = -1;
    return area;
}

Bitmap Bitmap::load(const QString& path)
{
    return Bitmap(ReadPictureFile(path, IconImage::Largest));
}

Bitmap Bitmap::fromFileBytes(const QByteArray& bytes, const QString& path)
{
    return Bitmap(ReadPictureBytes(bytes, path, IconImage::Largest));
}

int Bitmap::width() const
{
    return m_image.width();
}

int Bitmap::height() const
{
    return m_image.height();
}

TColor Bitmap::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return colours::Invalid;
    return fromQRgb(reinterpret_cast<const QRgb*>(m_image.constScanLine(y))[x]);
}

void Bitmap::setPixel(int x, int y, TColor colour)
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height() || !colours::isValid(colour))
        return;
    QRgb& p = reinterpret_cast<QRgb*>(m_image.scanLine(y))[x];
    const TColor before = fromQRgb(p);
    p = toQRgb(colour);
    if (before == colour)
        return;
    noteChanged(y, x, x);
    if (m_observer)
        m_observer->pixelsChanged(y, x, x, before, colour);
}

void Bitmap::setRun(int y, int x1, int x2, TColor colour)
{
    x1 = std::max(x1, 0);
    x2 = std::min(x2, m_image.width() - 1);
    if (y < 0 || y >= m_image.height() || x1 > x2 || !colours::isValid(colour))
        return;
    QRgb* const line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
    const QRgb to = toQRgb(colour);
    noteChanged(y, x1, x2);
    if (!m_observer) {
        std::fill(line + x1, line + x2 + 1, to);
        return;
    }
    // Reported piece by piece: each piece showed one colour before.
    int start = x1;
    TColor previous = fromQRgb(line[x1]);
    for (int x = x1; x <= x2 + 1; ++x) {
        const TColor here = x <= x2 ? fromQRgb(line[x]) : colours::Invalid;
        if (here == previous)
            continue;
        std::fill(line + start, line + x, to);
        if (previous != colour)
            m_observer->pixelsChanged(y, start, x - 1, previous, colour);
        start = x;
        previous = here;
    }
}

// Span fill after Heckbert's seed fill: each stack entry is a run of row `y` already filled,
// whose neighbours on row `y + dy` are still to be looked at. Runs that spill past their parent
// on either side also look back the other way, so every pocket of a winding area is reached.
// The stack lives on the heap: an area of millions of pixels never touches the call stack.
void Bitmap::floodFill(int x, int y, TColor surface, TColor fill)
{
    const int w = m_image.width();
    const int h = m_image.height();
    if (fill == surface || !colours::isValid(fill) || !colours::isValid(surface))
        return;
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;

    uchar* const bits = m_image.bits(); // detaches once, before any pointer is taken
    const qsizetype stride = m_image.bytesPerLine();
    const auto row = [bits, stride](int r) { return reinterpret_cast<QRgb*>(bits + r * stride); };
    const QRgb from = toQRgb(surface);
    const QRgb to = toQRgb(fill);
    const auto isSurface = [from](QRgb p) { return sameColour(p, from); };
    PixelObserver* const observer = m_observer;
    const auto report = [this, observer, surface, fill](int ry, int x1, int x2) {
        if (x1 > x2)
            return;
        noteChanged(ry, x1, x2);
        if (observer)
            observer->pixelsChanged(ry, x1, x2, surface, fill);
    };

    if (!isSurface(row(y)[x]))
        return;

    struct Run {
        int y, x1, x2, dy;
    };
    std::vector<Run> stack;
    stack.reserve(256);
    const auto push = [&stack, h](int ry, int x1, int x2, int dy) {
        if (ry + dy >= 0 && ry + dy < h)
            stack.push_back({ry, x1, x2, dy});
    };
    // The seed row is looked at first as if from below; the row under it as if from the seed.
    push(y, x, x, 1);
    push(y + 1, x, x, -1);

    while (!stack.empty()) {
        const Run run = stack.back();
        stack.pop_back();
        const int dy = run.dy;
        const int cy = run.y + dy;
        QRgb* const line = row(cy);

        int cx = run.x1;
        while (cx >= 0 && isSurface(line[cx]))
            line[cx--] = to;
        bool inSpan = cx < run.x1;
        int left = cx + 1;
        if (inSpan) {
            if (left < run.x1)
                push(cy, left, run.x1 - 1, -dy);
            cx = run.x1 + 1;
        }
        for (;;) {
            if (inSpan) {
                while (cx < w && isSurface(line[cx]))
                    line[cx++] = to;
                report(cy, left, cx - 1); // the whole span, its part left of the run included

                push(cy, left, cx - 1, dy);
                if (cx > run.x2 + 1)
                    push(cy, run.x2 + 1, cx - 1, -dy);
            }
            // cx is past the end of the run just filled, or at a pixel known not to be surface.
            for (++cx; cx <= run.x2 && !isSurface(line[cx]); ++cx) {
            }
            if (cx > run.x2)
                break;
            left = cx;
            inSpan = true;
        }
    }
}

QRgb Bitmap::toQRgb(TColor c)
{
    const QRgb red = c & 0xFF;
    const QRgb green = (c >> 8) & 0xFF;
    const QRgb blue = (c >> 16) & 0xFF;
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

TColor Bitmap::fromQRgb(QRgb c)
{
    const TColor red = (c >> 16) & 0xFF;
    const TColor green = (c >> 8) & 0xFF;
    const TColor blue = c & 0xFF;
    return red | (green << 8) | (blue << 16);
}
