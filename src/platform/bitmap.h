#pragma once
#include "platform/colour.h"

#include <QImage>
#include <QString>

// The exact-colour raster behind a map image. Pixels are kept as QImage::Format_RGB32; this is
// the one place where TColor (0x00BBGGRR) and QRgb (0xAARRGGBB) are converted.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, TColor fill = colours::White);
    explicit Bitmap(QImage image); // converted to RGB32

    // Reads a BMP or ICO picture (of an icon, its largest image), as the format its name gives.
    // Throws FileError naming the file when it is missing, no regular file or cannot be read,
    // ConversionError when it is no valid picture, is cut short or has no pixels.
    static Bitmap load(const QString& path);

    int width() const;
    int height() const;
    bool isNull() const { return m_image.isNull(); }

    TColor pixel(int x, int y) const;            // 0xFFFFFFFF outside the bitmap
    void setPixel(int x, int y, TColor colour);  // ignored outside the bitmap or for invalid colours
    // Repaints with `fill` the 4-connected area of exactly `surface` that contains (x, y).
    // Nothing happens when (x, y) lies outside, does not show `surface`, or fill == surface.
    void floodFill(int x, int y, TColor surface, TColor fill);

    const QImage& image() const { return m_image; }

    static QRgb toQRgb(TColor c);
    static TColor fromQRgb(QRgb c);

private:
    QImage m_image;
};
