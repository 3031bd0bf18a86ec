// Map bitmaps and flags: Bitmap::load (and the same from the file's bytes, as a map opens) and
// the picture element's loadFromFile on a BMP or ICO file, read only as the format of its name,
// then a flood fill at a point of the picture, checked against a plain breadth-first fill.
// Input: the file, then a trailer of nine bytes: which reader and extension (0 Bitmap .bmp,
// 1 Bitmap .ico, 2 picture .bmp, 3 picture .ico), x and y (16 bits each, little endian, taken
// modulo the picture's size) and the fill colour (32 bits, its top byte dropped).
#include "fuzzsupport.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "platform/picture.h"

#include <deque>
#include <utility>

namespace {

constexpr std::size_t TrailerSize = 9;
// Larger pictures are loaded but not filled, which would cost seconds per input; the fill of a
// whole map has its own tests and benchmark.
constexpr qint64 MaxFilledPixels = qint64(1) << 22;
constexpr qint64 MaxCheckedPixels = qint64(1) << 18;

struct Trailer {
    int kind = 0;
    int x = 0;
    int y = 0;
    TColor fill = 0;
};

Trailer ReadTrailer(const std::uint8_t* t)
{
    Trailer r;
    r.kind = t[0] % 4;
    r.x = t[1] | (t[2] << 8);
    r.y = t[3] | (t[4] << 8);
    r.fill = TColor(t[5]) | (TColor(t[6]) << 8) | (TColor(t[7]) << 16);
    return r;
}

// The fill as the platform defines it: the 4-connected area of exactly the seed's colour.
void ReferenceFill(Bitmap& b, int x, int y, TColor fill)
{
    const TColor surface = b.pixel(x, y);
    std::deque<std::pair<int, int>> queue{{x, y}};
    b.setPixel(x, y, fill);
    while (!queue.empty()) {
        const auto [px, py] = queue.front();
        queue.pop_front();
        const std::pair<int, int> next[] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& [nx, ny] : next) {
            if (b.pixel(nx, ny) == surface) {
                b.setPixel(nx, ny, fill);
                queue.emplace_back(nx, ny);
            }
        }
    }
}

void CheckFill(const Bitmap& loaded, const Trailer& t)
{
    const qint64 pixels = qint64(loaded.width()) * loaded.height();
    if (pixels > MaxFilledPixels)
        return;
    const int x = t.x % loaded.width();
    const int y = t.y % loaded.height();
    const TColor surface = loaded.pixel(x, y);
    FUZZ_CHECK(colours::isValid(surface));

    // A surface other than the seed's colour leaves the picture as it was.
    Bitmap untouched = loaded;
    untouched.floodFill(x, y, surface ^ 1, t.fill);
    FUZZ_CHECK(untouched.image() == loaded.image());

    Bitmap filled = loaded;
    filled.floodFill(x, y, surface, t.fill);
    if (t.fill == surface) {
        FUZZ_CHECK(filled.image() == loaded.image());
        return;
    }
    FUZZ_CHECK(filled.pixel(x, y) == t.fill);
    if (pixels > MaxCheckedPixels)
        return;
    Bitmap expected = loaded;
    ReferenceFill(expected, x, y, t.fill);
    for (int py = 0; py < loaded.height(); ++py)
        for (int px = 0; px < loaded.width(); ++px)
            FUZZ_CHECK(filled.pixel(px, py) == expected.pixel(px, py));
}

// A picture is read as the format its name gives and as nothing else: whatever loads from a
// ".bmp" is a Windows bitmap, whatever loads from a ".ico" an icon (or cursor) directory.
void CheckFormat(std::string_view file, bool icon)
{
    if (icon)
        FUZZ_CHECK(file.size() >= 4 && file[0] == 0 && file[1] == 0 && (file[2] == 1 || file[2] == 2) && file[3] == 0);
    else
        FUZZ_CHECK(file.starts_with("BM"));
}

// The bytes of the file, as a map is opened (read whole, then decoded): the picture the file
// gives, or a refusal where the file is refused. Its size and format, not its pixels: Qt's reader
// leaves some pixels of a malformed bitmap as the memory held them (seen where a run-length jump
// passes over them, and behind a header that claims more than the file holds), so that two
// readings of one such file, from the file alike, may differ there.
void CheckFromBytes(std::string_view file, const QString& path, const Bitmap* loaded)
{
    Bitmap fromBytes;
    try {
        fromBytes = Bitmap::fromFileBytes(QByteArray(file.data(), static_cast<qsizetype>(file.size())), path);
    } catch (const OrbeliaError&) {
        FUZZ_CHECK(loaded == nullptr);
        return;
    }
    FUZZ_CHECK(loaded != nullptr && fromBytes.image().size() == loaded->image().size());
    FUZZ_CHECK(fromBytes.image().format() == loaded->image().format());
}

// Whether the file loaded; a file refused with the report the user sees is fine.
bool LoadBitmap(std::string_view file, const QString& path, const Trailer& t)
{
    Bitmap loaded;
    try {
        loaded = Bitmap::load(path);
    } catch (const OrbeliaError&) {
        CheckFromBytes(file, path, nullptr);
        return false;
    }
    CheckFromBytes(file, path, &loaded);
    FUZZ_CHECK(!loaded.isNull() && loaded.width() > 0 && loaded.height() > 0);
    FUZZ_CHECK(loaded.image().format() == QImage::Format_RGB32);
    CheckFill(loaded, t);
    return true;
}

bool LoadPicture(const QString& path)
{
    static TImage* image = new TImage(QStringLiteral("Image1"), nullptr);
    try {
        image->loadFromFile(path);
    } catch (const OrbeliaError&) {
        return false;
    }
    FUZZ_CHECK(!image->picture().isNull());
    FUZZ_CHECK(image->size() == image->picture().size());
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < TrailerSize)
        return 0;
    const Trailer t = ReadTrailer(data + size - TrailerSize);
    const std::string_view file = fuzz::Text(data, size - TrailerSize);
    const bool icon = t.kind % 2 == 1;
    const QString path = fuzz::WriteFile(icon ? QStringLiteral("picture.ico") : QStringLiteral("picture.bmp"), file);
    if (t.kind < 2 ? LoadBitmap(file, path, t) : LoadPicture(path))
        CheckFormat(file, icon);
    return 0;
}
