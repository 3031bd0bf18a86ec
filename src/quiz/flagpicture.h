#pragma once
// The flag a quiz shows: large enough to tell one flag from another, and sharp. The atlas keeps
// the cards' small pictures (ICO, BMP) and, beside each, a larger PNG of the same name; a flag
// without the larger picture is its small one enlarged by whole pixels, never blurred.
#include <QImage>
#include <QSize>
#include <QString>

// A flag is shown at least this large in one of its directions (four times the cards' 32 x 20),
// and at most this large in both.
inline constexpr QSize SmallestFlag(128, 80);
inline constexpr QSize LargestFlag(160, 100);

// The larger picture beside a card's flag picture: "vlajky/<map>/<name>.png" for
// "vlajky/<map>/<name>.ico" (or ".bmp"). Empty for an empty path.
QString LargeFlagPath(const QString& flagPath);

// The picture of a flag as it lies: the larger one when it reads, else the card's own, cut to
// the part that is not transparent (the cards' icons are square, the flag a band across them).
// Null when neither reads.
QImage FlagSource(const QString& flagPath);

// `flag` brought to the size shown: one that reaches SmallestFlag in neither direction is
// enlarged by the smallest whole factor that reaches it, each pixel a square of pixels; one
// larger than LargestFlag is made smaller, smoothly, to fit it. The proportions stay.
QImage ShownFlag(const QImage& flag);
