// The start picture: LoadJpeg on a file of the input's bytes. A damaged file is refused with a
// ConversionError; a picture that is read comes out whole, opaque, in the map's pixel format.
#include "fuzzsupport.h"
#include "platform/errors.h"
#include "platform/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::WriteFile(QStringLiteral("Obrazek1.jpg"), fuzz::Text(data, size));
    QImage picture;
    try {
        picture = LoadJpeg(path);
    } catch (const OrbeliaError&) {
        return 0;
    }
    FUZZ_CHECK(!picture.isNull() && picture.width() > 0 && picture.height() > 0);
    FUZZ_CHECK(qint64(picture.width()) * picture.height() <= qint64(64) * 1024 * 1024);
    FUZZ_CHECK(picture.format() == QImage::Format_RGB32);
    // Every row was written: RGB32 keeps 0xFF in the alpha byte of each pixel it holds.
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            FUZZ_CHECK(qAlpha(row[x]) == 0xFF);
    }
    return 0;
}
