#pragma once
#include "platform/colour.h"

#include <QImage>
#include <QString>

// Learns of every change a bitmap makes to its own pixels: each changed run of one row, which
// showed one colour before and shows one colour now. A picture put in the bitmap's place as a
// whole (assignment) is no change of pixels and is not reported.
class PixelObserver {
public:
    virtual void pixelsChanged(int y, int x1, int x2, TColor before, TColor after) = 0;

protected:
    ~PixelObserver() = default;
};

// The exact-colour raster behind a map image. Pixels are kept as QImage::Format_RGB32; this is
// the one place where TColor (0x00BBGGRR) and QRgb (0xAARRGGBB) are converted.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, TColor fill = colours::White);
    explicit Bitmap(QImage image); // converted to RGB32
    // A copy or an assignment takes the pixels alone: an observer stays with the bitmap it
    // watches, and an assignment ends the watch (the new picture is no change it could report).
    Bitmap(const Bitmap& other) : m_image(other.m_image) {}
    Bitmap(Bitmap&& other) noexcept : m_image(std::move(other.m_image)) {}
    Bitmap& operator=(const Bitmap& other);
    Bitmap& operator=(Bitmap&& other) noexcept;

    // Reads a BMP or ICO picture (of an icon, its largest image), as the format its name gives.
    // Throws FileError naming the file when it is missing, no regular file or cannot be read,
    // ConversionError when it is no valid picture, is cut short or has no pixels.
    static Bitmap load(const QString& path);

    int width() const;
    int height() const;
    bool isNull() const { return m_image.isNull(); }

    TColor pixel(int x, int y) const;            // 0xFFFFFFFF outside the bitmap
    void setPixel(int x, int y, TColor colour);  // ignored outside the bitmap or for invalid colours
    // Pixels x1 to x2 of row y in one colour; what lies outside the bitmap is left out.
    void setRun(int y, int x1, int x2, TColor colour);
    // Repaints with `fill` the 4-connected area of exactly `surface` that contains (x, y).
    // Nothing happens when (x, y) lies outside, does not show `surface`, or fill == surface.
    void floodFill(int x, int y, TColor surface, TColor fill);

    const QImage& image() const { return m_image; }

    // While set, every change of a pixel by setPixel or floodFill is reported (nullptr: none).
    void setObserver(PixelObserver* observer) { m_observer = observer; }
    PixelObserver* observer() const { return m_observer; }

    static QRgb toQRgb(TColor c);
    static TColor fromQRgb(QRgb c);

private:
    QImage m_image;
    PixelObserver* m_observer = nullptr;
};
