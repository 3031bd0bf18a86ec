#pragma once
#include "platform/colour.h"

#include <QImage>
#include <QRect>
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
    // load() on the bytes read before from the file at `path` (ReadPictureFileBytes).
    static Bitmap fromFileBytes(const QByteArray& bytes, const QString& path);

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
    // Row y as the image holds it (0 <= y < height()): for passes over every pixel, which compare
    // raw pixels through sameColour rather than converting each one.
    const QRgb* row(int y) const { return reinterpret_cast<const QRgb*>(m_image.constScanLine(y)); }
    // Whether two raw pixels show one colour: RGB32 keeps 0xFF in the alpha byte, but a picture
    // handed over from elsewhere may not, so only the three colour bytes count.
    static bool sameColour(QRgb a, QRgb b) { return ((a ^ b) & ColourBits) == 0; }

    // The smallest rectangle holding every pixel that setPixel, setRun or floodFill changed since
    // the last call, and forgets it (empty when none did): what a view of the bitmap must show
    // anew. A copy or an assignment starts with nothing changed.
    QRect takeChangedArea();

    // While set, every change of a pixel by setPixel or floodFill is reported (nullptr: none).
    void setObserver(PixelObserver* observer) { m_observer = observer; }
    PixelObserver* observer() const { return m_observer; }

    static QRgb toQRgb(TColor c);
    static TColor fromQRgb(QRgb c);

private:
    static constexpr QRgb ColourBits = 0x00FFFFFF;
    void noteChanged(int y, int x1, int x2);

    QImage m_image;
    PixelObserver* m_observer = nullptr;
    // The changed rows and columns, inclusive; empty while changedTop > changedBottom.
    int m_changedLeft = 0, m_changedTop = 0, m_changedRight = -1, m_changedBottom = -1;
};
