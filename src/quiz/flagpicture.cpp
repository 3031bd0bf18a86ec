/*
 * Finds the picture of a flag on disk and brings it to display size. LargeFlagPath only builds a
 * name, FlagSource tries that file before the card's own picture, and ShownFlag works on an image
 * alone and reads no file. A null image from FlagSource stays null through ShownFlag, so one test
 * at the end is enough.
 */
#include "quiz/flagpicture.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The smallest rectangle holding every pixel that is not fully transparent.
QRect OpaquePart(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.rect();
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // The bounds start inverted, so the first visible pixel sets all four, and right stays -1 only
    // when there is none.
    int left = argb.width(), right = -1, top = argb.height(), bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    // A picture transparent all over stays as it is: there is nothing better to cut it to.
    return right < 0 ? image.rect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Rounds up, for positive numbers only: CeilDiv(128, 48) is 175 / 48 = 3.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

} // namespace

QString LargeFlagPath(const QString& flagPath)
{
    if (flagPath.isEmpty())
        return {};
    const QFileInfo info(flagPath);
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? flagPath + QStringLiteral(".png")
                            : flagPath.left(flagPath.size() - suffix.size()) + QStringLiteral("png");
}

QImage FlagSource(const QString& flagPath)
{
    if (flagPath.isEmpty())
        return {};
    QImage large(LargeFlagPath(flagPath));
    if (!large.isNull())
        return large;
    const QImage small(flagPath);
    if (small.isNull())
        return {};
    return small.copy(OpaquePart(small));
}

QImage ShownFlag(const QImage& flag)
{
    if (flag.isNull() || flag.width() <= 0 || flag.height() <= 0)
        return {};
    QImage shown = flag;
    if (flag.width() < SmallestFlag.width() && flag.height() < SmallestFlag.height()) {
        // The smaller factor stops at the first direction to reach its limit: 48 x 20 gives min(3,
        // 4) = 3, so 144 x 60. A long flag can overshoot: 127 x 10 doubles to 254 x 20, which the
        // next step shrinks again.
        const int factor = std::min(CeilDiv(SmallestFlag.width(), flag.width()),
                                    CeilDiv(SmallestFlag.height(), flag.height()));
        shown = flag.scaled(flag.width() * factor, flag.height() * factor, Qt::IgnoreAspectRatio,
                            Qt::FastTransformation);
    }
    if (shown.width() > LargestFlag.width() || shown.height() > LargestFlag.height())
        shown = shown.scaled(LargestFlag, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return shown;
}
