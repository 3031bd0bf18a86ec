#pragma once
// The larger flag picture beside each flag icon. The icon is the 32-pixel picture the cards have
// always shown; a flag asked about on its own has to be large enough to tell from its neighbours,
// so the same SVG is drawn again at the smallest size of its own proportions that covers
// kFlagPictureMin (128 x 96 for the 4:3 pictures of flag-icons), never scaled up from the icon.
#include <QImage>
#include <QSize>
#include <QString>

namespace atlas {

inline constexpr QSize kFlagPictureMin(128, 80);

// The smallest size with the proportions of `source` that is at least kFlagPictureMin: one side
// is exactly the minimum. Invalid for an empty source.
QSize flagPictureSize(QSizeF source);
// Whether a picture of this size is what flagPictureSize gives for some proportions.
bool isFlagPictureSize(QSize size);
// The picture beside a flag file: the same folder and name, ending in ".png".
QString flagPicturePath(const QString& flagPath);
// The SVG drawn at flagPictureSize of its view box; a null image when it does not render.
QImage renderFlagPicture(const QString& svgPath);
// A PNG: paletted (losslessly) when the picture has 256 colours or fewer, otherwise true colour,
// with an alpha channel only where some pixel is not opaque. The same picture always gives the
// same bytes. Throws std::runtime_error.
void writeFlagPicture(const QImage& picture, const QString& path);

}  // namespace atlas
