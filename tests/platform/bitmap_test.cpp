#include "platform/bitmap.h"
#include "load_failure.h"
#include "platform/errors.h"
#include "platform/picturefile.h"
#include "support/casenames.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <deque>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// A picture drawn as text, one character a pixel: '.' silver, '#' white, 'o' the fill colour
// (orange), 'r' red.
constexpr TColor Orange = 0x0080FF;
constexpr TColor Red = 0x0000FF;

TColor ColourOf(char c)
{
    switch (c) {
    case '.': return colours::Silver;
    case '#': return colours::White;
    case 'o': return Orange;
    case 'r': return Red;
    }
    ADD_FAILURE() << "unknown pixel '" << c << "'";
    return colours::Black;
}

Bitmap Draw(const std::vector<std::string>& rows)
{
    Bitmap b(int(rows.front().size()), int(rows.size()));
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            b.setPixel(x, y, ColourOf(rows[size_t(y)][size_t(x)]));
    return b;
}

std::vector<std::string> Picture(const Bitmap& b)
{
    std::vector<std::string> rows;
    for (int y = 0; y < b.height(); ++y) {
        std::string row;
        for (int x = 0; x < b.width(); ++x) {
            const TColor c = b.pixel(x, y);
            row += c == colours::Silver ? '.' : c == colours::White ? '#' : c == Orange ? 'o'
                 : c == Red             ? 'r' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// ---------------------------------------------------------------------------------------------
// Loading

class BitmapLoad : public ::testing::Test {
protected:
    QString file(const QString& name) const { return dir.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const
    {
        return WriteFile(dir, name, bytes);
    }
    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QTemporaryDir dir;
};

// A picture with a distinct colour in each corner, so that orientation and channel order show;
// an indexed one carries `paletteSize` colours, which decides how many bits a pixel Qt writes.
QImage Corners(int w, int h, QImage::Format format, int paletteSize = 0)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(0xC0, 0xC0, 0xC0));
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(w - 1, 0, qRgb(0, 255, 0));
    image.setPixel(0, h - 1, qRgb(0, 0, 255));
    image.setPixel(w - 1, h - 1, qRgb(0x12, 0x34, 0x56));
    QImage converted = image.convertToFormat(format);
    if (paletteSize > 0) {
        QList<QRgb> table = converted.colorTable();
        for (int i = int(table.size()); i < paletteSize; ++i)
            table.append(qRgb(i, i, 255 - i));
        converted.setColorTable(table);
    }
    return converted;
}

int BmpBitsPerPixel(const QByteArray& bmp)
{
    return qFromLittleEndian<quint16>(bmp.constData() + 28);
}

TEST_F(BitmapLoad, ReadsTrueColourAndPalettizedBmp)
{
    struct Case {
        QImage::Format format;
        int paletteSize;
        int bitsPerPixel;
    };
    const Case cases[] = {
        {QImage::Format_RGB32, 0, 24},
        {QImage::Format_Indexed8, 256, 8},
        {QImage::Format_Indexed8, 16, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitsPerPixel);
        const QString path = file(QStringLiteral("mapa %1.bmp").arg(c.bitsPerPixel));
        ASSERT_TRUE(Corners(7, 5, c.format, c.paletteSize).save(path, "BMP"));
        ASSERT_EQ(BmpBitsPerPixel(readAll(path)), c.bitsPerPixel);

        const Bitmap b = Bitmap::load(path);
        EXPECT_EQ(b.width(), 7);
        EXPECT_EQ(b.height(), 5);
        EXPECT_EQ(b.image().format(), QImage::Format_RGB32);
        EXPECT_EQ(Bitmap::fromFileBytes(readAll(path), path).image(), b.image()) << "as a map opens";
        EXPECT_EQ(b.pixel(0, 0), 0x0000FFu);
        EXPECT_EQ(b.pixel(6, 0), 0x00FF00u);
        EXPECT_EQ(b.pixel(0, 4), 0xFF0000u);
        EXPECT_EQ(b.pixel(6, 4), 0x563412u);
        EXPECT_EQ(b.pixel(3, 2), colours::Silver);
    }
}

// Qt writes an icon file with one image; several are joined here into one directory.
QByteArray JoinIcons(const std::vector<QByteArray>& singles)
{
    const int count = int(singles.size());
    QByteArray header(6, '\0');
    qToLittleEndian<quint16>(1, header.data() + 2);
    qToLittleEndian<quint16>(quint16(count), header.data() + 4);
    QByteArray entries;
    QByteArray payload;
    quint32 offset = quint32(6 + 16 * count);
    for (const QByteArray& single : singles) {
        QByteArray entry = single.mid(6, 16);
        const QByteArray data = single.mid(qFromLittleEndian<quint32>(single.constData() + 18));
        qToLittleEndian<quint32>(quint32(data.size()), entry.data() + 8);
        qToLittleEndian<quint32>(offset, entry.data() + 12);
        offset += quint32(data.size());
        entries += entry;
        payload += data;
    }
    return header + entries + payload;
}

QByteArray IconOf(int size, QRgb colour)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "ICO"));
    return bytes;
}

TEST_F(BitmapLoad, IconGivesItsLargestImage)
{
    const QString path = write(QStringLiteral("Brno.ico"),
                               JoinIcons({IconOf(16, qRgb(255, 0, 0)), IconOf(48, qRgb(0, 0, 255)),
                                          IconOf(32, qRgb(0, 255, 0))}));
    const Bitmap b = Bitmap::load(path);
    EXPECT_EQ(b.width(), 48);
    EXPECT_EQ(b.height(), 48);
    EXPECT_EQ(b.pixel(20, 20), 0xFF0000u); // blue
}

TEST_F(BitmapLoad, FailuresNameTheFile)
{
    ASSERT_TRUE(Corners(40, 30, QImage::Format_RGB32).save(file("good.bmp"), "BMP"));
    const QByteArray good = readAll(file("good.bmp"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));

    using enum Failure;
    const FailureCase cases[] = {
        {"missing", file("nic.bmp"), File},
        {"a folder", file("folder.bmp"), File},
        {"empty", write("empty.bmp", {}), Conversion},
        {"text", write("text.bmp", "Nazev;Patri;X;Y\n1;Brno;0;12;34\n"), Conversion},
        {"header only", write("header.bmp", good.left(54)), Conversion},
        {"truncated rows", write("half.bmp", good.left(good.size() / 2)), Conversion},
        {"icon cut in its header", write("cut.ico", IconOf(32, qRgb(1, 2, 3)).left(100)),
         Conversion},
        {"icon cut in its mask", write("mask.ico", IconOf(32, qRgb(1, 2, 3)).chopped(10)),
         Conversion},
        {"icon directory cut", write("dir.ico", IconOf(32, qRgb(1, 2, 3)).left(12)), Conversion},
        // An icon directory's header is its reserved word 0 and its type 1 or 2, and nothing else.
        {"icon directory reserved word not 0", write("reserved.ico", QByteArray(IconOf(32, qRgb(1, 2, 3))).replace(0, 1, "\x01")),
         Conversion},
        {"icon directory reserved word's high byte", write("reserved2.ico", QByteArray(IconOf(32, qRgb(1, 2, 3))).replace(1, 1, "\x01")),
         Conversion},
        {"icon directory type's high byte", write("type.ico", QByteArray(IconOf(32, qRgb(1, 2, 3))).replace(3, 1, "\x01")),
         Conversion},
    };
    // Read from the file, and as a map is opened: the bytes read whole first, then decoded.
    const auto fromBytes = [](const QString& path) { return Bitmap::fromFileBytes(ReadPictureFileBytes(path), path); };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectLoadFailure(Bitmap::load, c.path, c.kind);
        ExpectLoadFailure(fromBytes, c.path, c.kind);
    }
}

// A map opens from its file's bytes, read whole first: they give what the file gives, also where
// a header points past the end of the file, which a file lets a reader seek to.
// Found by the fuzzer: a header 2056 bytes long in a file of 198, two more headers behind it.
const QByteArray HeaderPastTheEnd = QByteArray::fromHex(
        "424d4a0000003e00000028000000080800000200f06101000400020000000c0000000000000018000000000000000000"
        "5b0001000100007272707200460000002800000008000000faffffff010008000000000030000000130b0000130b0000"
        "040000000000c0c02a8500ffff00008000460000002800000008000000faffffff010008000000000030000000130b00"
        "00130b0000040000000000c0c0c08500ffff00208000000000ff00020202010202020202020201020202020000000100"
        "000000000000");

TEST_F(BitmapLoad, ReadsFromItsBytesWhatTheFileGives)
{
    ASSERT_TRUE(Corners(7, 5, QImage::Format_Indexed8, 256).save(file("good.bmp"), "BMP"));
    const QByteArray good = readAll(file("good.bmp"));
    const auto withU32 = [&good](int at, quint32 value) {
        QByteArray bytes = good;
        qToLittleEndian(value, bytes.data() + at);
        return bytes;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"as written", good},
        {"its info header said far longer than the file", withU32(14, 2056)},
        {"its pixels said to start past the end", withU32(10, 5000)},
        {"a header past the end and more headers behind it", HeaderPastTheEnd},
    };
    const auto outcome = [](const std::function<Bitmap()>& read) {
        try {
            const Bitmap b = read();
            return std::to_string(b.width()) + " x " + std::to_string(b.height());
        } catch (const FileError& e) {
            return std::string("file error: ") + e.what();
        } catch (const ConversionError& e) {
            return std::string("conversion error: ") + e.what();
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = write(QStringLiteral("mapa.bmp"), c.bytes);
        const std::string fromFile = outcome([&] { return Bitmap::load(path); });
        EXPECT_EQ(outcome([&] { return Bitmap::fromFileBytes(c.bytes, path); }), fromFile);
    }
}

// ---------------------------------------------------------------------------------------------
// Pixels and colours

TEST(BitmapPixel, OutsideReadsInvalid)
{
    const Bitmap b(5, 4, colours::Silver);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {5, 0}, {0, 4},
                                                        {-1, -1}, {INT_MIN, INT_MAX}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_EQ(b.pixel(x, y), colours::Invalid);
    }
    EXPECT_EQ(b.pixel(4, 3), colours::Silver);
    EXPECT_EQ(Bitmap().pixel(0, 0), colours::Invalid);
}

TEST(BitmapPixel, ColoursCrossToQtAndBack)
{
    struct Case {
        TColor colour;
        QRgb rgb;
    };
    const Case cases[] = {
        {0x0000FF, qRgb(255, 0, 0)}, {0x00FF00, qRgb(0, 255, 0)}, {0xFF0000, qRgb(0, 0, 255)},
        {0x563412, qRgb(0x12, 0x34, 0x56)}, {colours::Silver, qRgb(192, 192, 192)},
        {colours::Black, qRgb(0, 0, 0)}, {colours::White, qRgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        Bitmap b(2, 1);
        b.setPixel(1, 0, c.colour);
        EXPECT_EQ(b.image().pixel(1, 0), c.rgb);
        EXPECT_EQ(b.pixel(1, 0), c.colour);

        QImage image(1, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, c.rgb);
        EXPECT_EQ(Bitmap(image).pixel(0, 0), c.colour);
    }
}

TEST(BitmapPixel, InvalidColourNeverReachesThePixels)
{
    Bitmap b(2, 2, colours::Silver);
    b.setPixel(0, 0, colours::Invalid);
    b.setPixel(1, 1, 0x01000000);
    EXPECT_EQ(Picture(b), (std::vector<std::string>{"..", ".."}));
}

// ---------------------------------------------------------------------------------------------
// Flood fill

struct FillCase {
    const char* what;
    std::vector<std::string> before;
    int x, y;
    std::vector<std::string> after;
};

void PrintTo(const FillCase& c, std::ostream* out)
{
    *out << c.what;
}

class FloodFillShape : public ::testing::TestWithParam<FillCase> {};

TEST_P(FloodFillShape, FillsExactlyTheJoinedArea)
{
    const FillCase& c = GetParam();
    Bitmap b = Draw(c.before);
    b.floodFill(c.x, c.y, colours::Silver, Orange);
    EXPECT_EQ(Picture(b), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FloodFillShape,
    ::testing::Values(
        FillCase{"a diagonal step of white parts two areas",
                 {"..#..",
                  "..#..",
                  "##...",
                  "....."},
                 0, 0,
                 {"oo#..",
                  "oo#..",
                  "##...",
                  "....."}},
        FillCase{"stops at another colour, not only at white",
                 {"..r..",
                  "..r..",
                  "..r.."},
                 4, 1,
                 {"..roo",
                  "..roo",
                  "..roo"}},
        FillCase{"a U open to the top, seeded in one arm",
                 {".#.#.",
                  ".#.#.",
                  ".#.#.",
                  "....."},
                 2, 0,
                 {"o#o#o",
                  "o#o#o",
                  "o#o#o",
                  "ooooo"}},
        FillCase{"a C with arms reached back from below and above",
                 {"########",
                  "#......#",
                  "#.######",
                  "#.#....#",
                  "#.######",
                  "#......#",
                  "########"},
                 6, 5,
                 {"########",
                  "#oooooo#",
                  "#o######",
                  "#o#....#",
                  "#o######",
                  "#oooooo#",
                  "########"}},
        FillCase{"a spiral",
                 {"#########",
                  "#.......#",
                  "#.#####.#",
                  "#.#...#.#",
                  "#.#.#.#.#",
                  "#.#.###.#",
                  "#.#.....#",
                  "#.#######",
                  "#........"},
                 3, 3,
                 {"#########",
                  "#ooooooo#",
                  "#o#####o#",
                  "#o#ooo#o#",
                  "#o#o#o#o#",
                  "#o#o###o#",
                  "#o#ooooo#",
                  "#o#######",
                  "#oooooooo"}},
        FillCase{"a comb whose teeth hang down and up",
                 {".#.#.#.",
                  ".......",
                  "#.#.#.#",
                  "#.#.#.#"},
                 3, 3,
                 {"o#o#o#o",
                  "ooooooo",
                  "#o#o#o#",
                  "#o#o#o#"}}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(FloodFill, DoesNothingWhereItMustNot)
{
    const std::vector<std::string> picture{"..#", ".r#", "###"};
    struct Case {
        const char* what;
        int x, y;
        TColor surface, fill;
    };
    const Case cases[] = {
        {"seed of another colour", 1, 1, colours::Silver, Orange},
        {"seed on white with silver as surface", 2, 0, colours::Silver, Orange},
        {"left of the bitmap", -1, 0, colours::Silver, Orange},
        {"above the bitmap", 0, -1, colours::Silver, Orange},
        {"right of the bitmap", 3, 0, colours::Silver, Orange},
        {"below the bitmap", 0, 3, colours::Silver, Orange},
        {"fill equal to surface", 0, 0, colours::Silver, colours::Silver},
        {"invalid fill", 0, 0, colours::Silver, colours::Invalid},
        {"invalid surface alike to white", 2, 2, 0xFFFFFFFF, Orange},
        {"invalid surface alike to silver", 0, 0, 0xFFC0C0C0, Orange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bitmap b = Draw(picture);
        b.floodFill(c.x, c.y, c.surface, c.fill);
        EXPECT_EQ(Picture(b), picture);
    }
}

TEST(FloodFill, LeavesCopiesAlone)
{
    const Bitmap original(3, 3, colours::Silver);
    Bitmap copy = original;
    copy.floodFill(1, 1, colours::Silver, Orange);
    EXPECT_EQ(copy.pixel(0, 0), Orange);
    EXPECT_EQ(original.pixel(0, 0), colours::Silver);
}

TEST(FloodFill, MatchesTheColourWhateverTheAlphaByte)
{
    // A picture handed over as RGB32 may carry anything in its unused alpha byte.
    QImage image(4, 1, QImage::Format_ARGB32);
    image.fill(0x00C0C0C0);
    image.setPixel(2, 0, 0x00FFFFFF);
    ASSERT_TRUE(image.reinterpretAsFormat(QImage::Format_RGB32));
    Bitmap b(image);
    ASSERT_EQ(b.pixel(0, 0), colours::Silver);
    b.floodFill(0, 0, colours::Silver, Orange);
    EXPECT_EQ(Picture(b), (std::vector<std::string>{"oo#."}));
}

// A plain breadth-first fill, as the reference a scanline fill must agree with.
void ReferenceFill(Bitmap& b, int x, int y, TColor surface, TColor fill)
{
    if (b.pixel(x, y) != surface || surface == fill)
        return;
    std::deque<std::pair<int, int>> queue{{x, y}};
    b.setPixel(x, y, fill);
    while (!queue.empty()) {
        const auto [cx, cy] = queue.front();
        queue.pop_front();
        for (auto [nx, ny] : {std::pair{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}}) {
            if (b.pixel(nx, ny) == surface) {
                b.setPixel(nx, ny, fill);
                queue.emplace_back(nx, ny);
            }
        }
    }
}

TEST(FloodFill, AgreesWithABreadthFirstFillOnRandomMazes)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 200; ++round) {
        const int w = 1 + int(random() % 40);
        const int h = 1 + int(random() % 40);
        const unsigned whitePercent = 20 + random() % 40;
        Bitmap maze(w, h, colours::Silver);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (random() % 100 < whitePercent)
                    maze.setPixel(x, y, colours::White);
        const int x = int(random() % unsigned(w));
        const int y = int(random() % unsigned(h));

        Bitmap expected = maze;
        ReferenceFill(expected, x, y, colours::Silver, Orange);
        maze.floodFill(x, y, colours::Silver, Orange);
        ASSERT_EQ(Picture(maze), Picture(expected)) << "round " << round << " seed " << x << ","
                                                    << y;
    }
}

int CountColour(const Bitmap& b, TColor colour)
{
    const QRgb rgb = Bitmap::toQRgb(colour);
    int count = 0;
    for (int y = 0; y < b.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(b.image().constScanLine(y));
        count += int(std::count(line, line + b.width(), rgb));
    }
    return count;
}

TEST(FloodFill, CoversALargeMap)
{
    Bitmap b(4000, 3000, colours::Silver);
    b.floodFill(2000, 1500, colours::Silver, Orange);
    EXPECT_EQ(CountColour(b, Orange), 4000 * 3000);
}

TEST(FloodFill, WindsThroughALargeSerpentine)
{
    // Rows of white with a gap at alternating ends: one path of twelve million pixels, which a
    // fill that recursed per pixel or per run would never survive.
    const int w = 4000, h = 3000;
    Bitmap b(w, h, colours::Silver);
    int white = 0;
    for (int y = 1; y < h; y += 2)
        for (int x = 0; x < w; ++x)
            if (x != ((y / 2) % 2 == 0 ? w - 1 : 0)) {
                b.setPixel(x, y, colours::White);
                ++white;
            }
    b.floodFill(0, 0, colours::Silver, Orange);
    EXPECT_EQ(CountColour(b, Orange), w * h - white);
    EXPECT_EQ(CountColour(b, colours::Silver), 0);
}

} // namespace
