// Writes the seed corpus of every fuzz target: small valid files of each kind, and a few that sit
// on the edges the rules name. Usage: fuzz_make_corpus fuzz/corpus
// The corpus is committed; run this again only to change the seeds.
#include "keep/keptfile.h"
#include "platform/bitmap.h"
#include "platform/text.h"
#include "support/jpegencode.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

using Bytes = std::string;
using namespace std::string_literals;

QString g_root;

void Write(const QString& target, const QString& name, const Bytes& bytes)
{
    QDir().mkpath(g_root + QLatin1Char('/') + target);
    QFile f(g_root + QLatin1Char('/') + target + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
}

Bytes Cp1250(const QString& text) { return ToCp1250(text); }

void Put16(Bytes& b, unsigned v)
{
    b.push_back(char(v & 0xFF));
    b.push_back(char((v >> 8) & 0xFF));
}

void Put32(Bytes& b, std::uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// ------------------------------------------------------------------------------------------
// BMP and ICO, written byte by byte so that every header variant is there.

struct BmpSpec {
    int width = 0;
    int height = 0;          // negative: rows stored top down
    int bits = 24;
    int compression = 0;     // 0 RGB, 1 RLE8, 2 RLE4, 3 bit fields
    int infoSize = 40;       // 12: the OS/2 core header
    std::vector<std::uint32_t> palette; // 0x00RRGGBB
    std::vector<std::uint32_t> masks;   // bit fields: red, green, blue
    Bytes pixels;
};

Bytes Bmp(const BmpSpec& s)
{
    Bytes info;
    if (s.infoSize == 12) {
        Put32(info, 12);
        Put16(info, unsigned(s.width));
        Put16(info, unsigned(s.height));
        Put16(info, 1);
        Put16(info, unsigned(s.bits));
    } else {
        Put32(info, 40);
        Put32(info, std::uint32_t(s.width));
        Put32(info, std::uint32_t(s.height));
        Put16(info, 1);
        Put16(info, unsigned(s.bits));
        Put32(info, std::uint32_t(s.compression));
        Put32(info, std::uint32_t(s.pixels.size()));
        Put32(info, 2835);
        Put32(info, 2835);
        Put32(info, std::uint32_t(s.palette.size()));
        Put32(info, 0);
        for (std::uint32_t m : s.masks)
            Put32(info, m);
    }
    Bytes colours;
    for (std::uint32_t c : s.palette) {
        colours.push_back(char(c & 0xFF));
        colours.push_back(char((c >> 8) & 0xFF));
        colours.push_back(char((c >> 16) & 0xFF));
        if (s.infoSize != 12)
            colours.push_back(0);
    }
    const std::uint32_t offset = std::uint32_t(14 + info.size() + colours.size());
    Bytes file = "BM";
    Put32(file, std::uint32_t(offset + s.pixels.size()));
    Put32(file, 0);
    Put32(file, offset);
    return file + info + colours + s.pixels;
}

// Rows of 24-bit pixels (0x00RRGGBB), bottom row first as the file stores them.
Bytes Rows24(const std::vector<std::vector<std::uint32_t>>& topDown)
{
    Bytes out;
    for (auto row = topDown.rbegin(); row != topDown.rend(); ++row) {
        Bytes line;
        for (std::uint32_t c : *row) {
            line.push_back(char(c & 0xFF));
            line.push_back(char((c >> 8) & 0xFF));
            line.push_back(char((c >> 16) & 0xFF));
        }
        while (line.size() % 4)
            line.push_back(0);
        out += line;
    }
    return out;
}

// A small map: white border lines parting silver areas, one of them painted.
std::vector<std::vector<std::uint32_t>> MapPixels(int w, int h)
{
    std::vector<std::vector<std::uint32_t>> rows(std::size_t(h), std::vector<std::uint32_t>(std::size_t(w), 0xC0C0C0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto& p = rows[std::size_t(y)][std::size_t(x)];
            if (x == w / 2 || y == h / 3 || (x == w - 3 && y > h / 2))
                p = 0xFFFFFF;
            else if (x < w / 2 && y > h / 3)
                p = 0x008000;
        }
    return rows;
}

Bytes Ico(const std::vector<std::pair<int, Bytes>>& images) // (size in pixels, image data)
{
    Bytes file;
    Put16(file, 0);
    Put16(file, 1);
    Put16(file, unsigned(images.size()));
    std::uint32_t at = std::uint32_t(6 + 16 * images.size());
    Bytes data;
    for (const auto& [size, bytes] : images) {
        file.push_back(char(size >= 256 ? 0 : size));
        file.push_back(char(size >= 256 ? 0 : size));
        file.push_back(0);
        file.push_back(0);
        Put16(file, 1);
        Put16(file, 32);
        Put32(file, std::uint32_t(bytes.size()));
        Put32(file, at);
        at += std::uint32_t(bytes.size());
        data += bytes;
    }
    return file + data;
}

// An icon image as a 32-bit DIB: the header counts the AND mask's rows in its height.
Bytes IconDib(int size, std::uint32_t colour)
{
    Bytes b;
    Put32(b, 40);
    Put32(b, std::uint32_t(size));
    Put32(b, std::uint32_t(size * 2));
    Put16(b, 1);
    Put16(b, 32);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const std::uint32_t c = (x + y) % 4 == 0 ? 0xFFFFFF : colour;
            Put32(b, c | 0xFF000000u);
        }
    const int maskRow = ((size + 31) / 32) * 4;
    b.append(std::size_t(maskRow * size), '\0');
    return b;
}

Bytes Png(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(QColor(200, 16, 46));
    for (int y = 0; y < size / 2; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, qRgb(255, 255, 255));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return Bytes(out.constData(), std::size_t(out.size()));
}

// The fuzz target's trailer: reader and extension, x, y, fill colour.
Bytes WithTrailer(const Bytes& file, int kind, int x, int y, std::uint32_t fill)
{
    Bytes b = file;
    b.push_back(char(kind));
    Put16(b, unsigned(x));
    Put16(b, unsigned(y));
    Put32(b, fill);
    return b;
}

void BitmapSeeds()
{
    const auto map = MapPixels(16, 12);
    BmpSpec rgb24{16, 12, 24, 0, 40, {}, {}, Rows24(map)};
    Write("bitmap", "map-24bit.bmp", WithTrailer(Bmp(rgb24), 0, 2, 2, 0x0000FF));
    Write("bitmap", "map-24bit-fill-lines.bmp", WithTrailer(Bmp(rgb24), 0, 8, 0, 0x808080));
    Write("bitmap", "flag-24bit.bmp", WithTrailer(Bmp(rgb24), 2, 0, 0, 0));

    BmpSpec os2{16, 12, 24, 0, 12, {}, {}, Rows24(map)};
    Write("bitmap", "map-os2-header.bmp", WithTrailer(Bmp(os2), 0, 1, 10, 0xFF8000));

    // 8 bits with a palette; top down.
    BmpSpec pal8{8, -6, 8, 0, 40, {0xC0C0C0, 0xFFFFFF, 0x008000, 0xFF0000}, {}, {}};
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            pal8.pixels.push_back(char(x == 3 ? 1 : y < 2 ? 2 : 0));
    Write("bitmap", "map-8bit-topdown.bmp", WithTrailer(Bmp(pal8), 0, 0, 5, 0x00FFFF));

    // 1 bit.
    BmpSpec mono{8, 4, 1, 0, 40, {0x000000, 0xFFFFFF}, {}, {}};
    for (const char row : {'\x81', '\x42', '\x24', '\x18'}) {
        mono.pixels.push_back(row);
        mono.pixels.append(3, '\0');
    }
    Write("bitmap", "map-1bit.bmp", WithTrailer(Bmp(mono), 0, 3, 1, 0x123456));

    // RLE8: runs, an absolute run, an end of line, a delta and the end of the bitmap.
    BmpSpec rle8{8, 4, 8, 1, 40, {0xC0C0C0, 0xFFFFFF, 0x008000}, {}, {}};
    rle8.pixels = "\x04\x00\x04\x01\x00\x00"s                 // row 0: 4 silver, 4 white
                  "\x00\x03\x02\x01\x02\x00\x05\x00\x00\x00"s // row 1: absolute 2 1 2, 5 silver
                  "\x00\x02\x02\x01"s                         // delta: 2 right, 1 up
                  "\x02\x02\x00\x00"s                         // 2 green
                  "\x00\x01"s;                                // end of bitmap
    Write("bitmap", "map-rle8.bmp", WithTrailer(Bmp(rle8), 0, 0, 0, 0x0000FF));
    Write("bitmap", "flag-rle8.bmp", WithTrailer(Bmp(rle8), 2, 0, 0, 0));

    // RLE4.
    BmpSpec rle4{8, 2, 4, 2, 40, {0xC0C0C0, 0xFFFFFF}, {}, {}};
    rle4.pixels = "\x08\x01\x00\x00"s + "\x00\x04\x10\x01\x00\x00"s + "\x00\x01"s;
    Write("bitmap", "map-rle4.bmp", WithTrailer(Bmp(rle4), 0, 1, 1, 0x00FF00));

    // 32 bits with bit fields.
    BmpSpec fields{4, 4, 32, 3, 40, {}, {0x00FF0000, 0x0000FF00, 0x000000FF}, {}};
    for (int i = 0; i < 16; ++i)
        Put32(fields.pixels, i % 5 == 0 ? 0xFFFFFF : 0xC0C0C0);
    Write("bitmap", "map-32bit-bitfields.bmp", WithTrailer(Bmp(fields), 0, 1, 0, 0x0080FF));

    // Icons: one DIB image, two sizes (the larger is shown), and a PNG image.
    const Bytes one = Ico({{16, IconDib(16, 0x00C8102E)}});
    Write("bitmap", "flag-dib.ico", WithTrailer(one, 3, 0, 0, 0));
    Write("bitmap", "map-dib.ico", WithTrailer(one, 1, 5, 5, 0x00FF00));
    // An icon directory whose reserved word is not 0 is no icon directory.
    Bytes reserved = one;
    reserved[0] = 1;
    Write("bitmap", "ico-reserved-not-zero.ico", WithTrailer(reserved, 1, 5, 5, 0x00FF00));
    const Bytes two = Ico({{8, IconDib(8, 0x000000FF)}, {16, IconDib(16, 0x0000FF00)}});
    Write("bitmap", "flag-two-sizes.ico", WithTrailer(two, 3, 0, 0, 0));
    Write("bitmap", "flag-png.ico", WithTrailer(Ico({{16, Png(16)}}), 3, 0, 0, 0));

    // Pictures of one format under the name of another, and an RLE bitmap cut short before its
    // end mark: all refused.
    Write("bitmap", "png-named.bmp", WithTrailer(Png(8), 0, 1, 1, 0x0000FF));
    Write("bitmap", "bmp-named.ico", WithTrailer(Bmp(rgb24), 3, 0, 0, 0));
    Write("bitmap", "svg-named.bmp",
          WithTrailer("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                      "<rect width=\"8\" height=\"8\" fill=\"#c0c0c0\"/></svg>",
                      2, 0, 0, 0));
    BmpSpec cut = rle8;
    cut.pixels.resize(12);
    Write("bitmap", "map-rle8-cut-short.bmp", WithTrailer(Bmp(cut), 0, 0, 0, 0x0000FF));
}

// ------------------------------------------------------------------------------------------
// JPEG, through libjpeg's own encoder.

Bytes Jpeg(int width, int height, J_COLOR_SPACE space, int components, bool progressive, int hSampling)
{
    std::vector<JSAMPLE> samples(std::size_t(width * height * components));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c)
                samples[std::size_t((y * width + x) * components + c)] = JSAMPLE((x * 40 + y * 25 + c * 90) & 0xFF);
    return EncodeJpeg(width, height, space, components, samples,
                      JpegEncoding{.quality = 75, .progressive = progressive, .sampling = hSampling});
}

void JpegSeeds()
{
    Write("jpeg", "gray-8x8.jpg", Jpeg(8, 8, JCS_GRAYSCALE, 1, false, 1));
    Write("jpeg", "ycbcr-420-16x16.jpg", Jpeg(16, 16, JCS_RGB, 3, false, 2));
    Write("jpeg", "ycbcr-444-3x5.jpg", Jpeg(3, 5, JCS_RGB, 3, false, 1));
    Write("jpeg", "progressive-16x8.jpg", Jpeg(16, 8, JCS_RGB, 3, true, 2));
    Write("jpeg", "cmyk-adobe-8x8.jpg", Jpeg(8, 8, JCS_CMYK, 4, false, 1));
    Write("jpeg", "gray-1x1.jpg", Jpeg(1, 1, JCS_GRAYSCALE, 1, false, 1));
}

// ------------------------------------------------------------------------------------------
// Text files.

void TableSeeds()
{
    Write("table", "world.csv",
          Cp1250(QStringLiteral("Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel;Anglicky;Mistne;Rok\r\n"
                                "1;Česko;0;120;80;78866.5;10694000;Czechia;Česko;1993\r\n"
                                "2;Praha;1;60;40;496;1335084;Prague;Praha;1784\r\n"
                                "3;Brno;1;90;70;230,2;382405;Brno;Brünn;1243?\r\n"
                                "4;Slovensko;0;200;90;49035;5459781;Slovakia;Slovensko;1993\r\n")));
    Write("table", "prefix-columns.csv",
          Bytes("Cislo;SPZ1;SPZ;Nazev;Patri\n1;BA;BL;Bratislava;0\n2;KE;KS;Kosice;1\n 12 ;x;y;z;1\n"));
    Write("table", "duplicates-and-zeros.csv",
          Bytes("Cislo;Nazev;Patri;PSC1a;PSC1b\r\n01;A;0;11000;11999\r\n1;B;007;60200;60299\r\n"
                "2;C;7;-5;1e3\r\n$A;hex;0;0x10;12 km\r\nno semicolon\r\n\r\n"));
    Write("table", "ragged-lf.csv", Bytes("Cislo;Nazev;Patri;X;Y\n1;Kratky\n2;;;;\n3;A;;5;6;7;8\n4;" +
                                          std::string(300, 'x') + ";0\n"));
    Write("table", "header-only.csv", Bytes("Cislo;Nazev\r\n"));
    Write("table", "empty.csv", Bytes());
}

void ColouringSeeds()
{
    Write("colouring", "saved.sav", Bytes("Klic;Barva\r\n2;255\r\n4;32768\r\n"));
    Write("colouring", "odd-lines.sav",
          Bytes("Klic;Barva\n12;8421504\n\n;0\n16777215\n-3;16777216\n5;-1\n 7;$FF00\n8;12 km\r\n"));
    Write("colouring", "header-only.sav", Bytes("Klic;Barva\r\n"));
}

void KeptSeeds()
{
    Bitmap map(5, 2, colours::Silver);
    map.setPixel(0, 1, colours::White);
    Bitmap painted = map;
    painted.setRun(0, 1, 3, 0x0000FF);
    painted.setRun(1, 2, 4, 0x008000);
    Write("kept", "painting.barveni", WriteKeptPainting(*KeptPaintingOf(map, painted)));
    Write("kept", "nothing-painted.barveni", WriteKeptPainting(*KeptPaintingOf(map, map)));
    Write("kept", "newer.barveni", Bytes("Orbelia: barvení z minula\nverze 2\nmapa 1 1\n"));
    Write("kept", "runs-out-of-order.barveni",
          Bytes("Orbelia: barvení z minula\nverze 1\nmapa 2 2 "s + std::string(64, 'A')
                + "\núseky 2\n1 0 1 C0C0C0 0000FF\n0 0 2 C0C0C0 0000FF\nkonec\n"));
}

void PostalSeeds()
{
    Write("postal", "cr.psc",
          Cp1250(QStringLiteral("11000 Praha 1\r\n37001 České Budějovice\r\n60200 Brno\r\n"
                                "70030 Ostrava-Jih\r\n60200 Brno-střed\r\n")));
    Write("postal", "lf-and-short.psc", Bytes("25001 Brandys\n25001 \n25002\n"));
    Write("postal", "short-code.psc", Bytes("11000 Praha\n110\n"));
    Write("postal", "bad-code.psc", Bytes("1a000 Nikde\n"));
}

void RuleSeeds()
{
    const char* cells[] = {"0",    "1918",      "1918?",      "-5",     "  12",         "$1F",
                           "x1f",  "0X7fffffff", "-2147483648", "2147483648", "-2147483648x", "12,5",
                           "0.44", "1e3",       "-2.5",       "7.",     ".5",           "3.5 km",
                           "1e5x", "000",       "  ",         "1e400",  "-0",           "+.5e-3",
                           "1e-310", "1e-400"};
    int n = 0;
    for (const char* cell : cells)
        Write("rules", QStringLiteral("cell-%1").arg(++n, 2, 10, QLatin1Char('0')), Bytes(cell));
}

// The numbers target reads: a pattern up to "\" and one more character, the text for StrToFloat,
// eight bytes of the double (little endian) and the separator byte (odd: ",").
void NumberSeeds()
{
    struct Seed {
        const char* pattern;
        double value;
        const char* text;
        bool comma;
    };
    const Seed seeds[] = {
        {"## ### ##0.##", 742583.875, "742583,875", true},
        {"# ##0", 1335084, "1E15", true},
        {"0.00", 0.125, "-1E-5", true},
        {"0.00", 2.675, "0.1", false},
        {"#.##", -0.004, "INF", true},
        {"## ### ###", 10694000, "NAN", false},
        {"###", 1e15, "1,79769313486232E308", true},
        {"0.0#", std::numeric_limits<double>::denorm_min(), "-0", true},
        {"", std::numeric_limits<double>::max(), "12 km", true},
        {"0", -0.0, "", false},
        {"km #0.0 ", -std::numeric_limits<double>::infinity(), "1e", true},
        {"#.#", std::nan(""), "3,5", true},
    };
    int n = 0;
    for (const Seed& s : seeds) {
        Bytes b = s.pattern;
        b += "\\n";
        b += s.text;
        const auto bits = std::bit_cast<std::uint64_t>(s.value);
        for (int i = 0; i < 8; ++i)
            b.push_back(char((bits >> (8 * i)) & 0xFF));
        b.push_back(char(s.comma ? 1 : 0));
        Write("numbers", QStringLiteral("number-%1").arg(++n, 2, 10, QLatin1Char('0')), b);
    }
}

void CodePageSeeds()
{
    Bytes all;
    for (int b = 0; b < 256; ++b)
        all.push_back(char(b));
    Write("codepages", "every-byte", all);
    Write("codepages", "czech-cp1250", Cp1250(QStringLiteral("Žluťoučký kůň úpěl ďábelské ódy 78 866 km")) + "\xB2");
    const QString unicode = QStringLiteral("Příliš žluťoučký kůň · € ² \U0001F30D end");
    Bytes utf16(reinterpret_cast<const char*>(unicode.utf16()), std::size_t(unicode.size()) * 2);
    Write("codepages", "czech-utf16", utf16);
    Write("codepages", "lone-surrogate-utf16", "a\0\x00\xD8"s + "b\0"s);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    BitmapSeeds();
    JpegSeeds();
    TableSeeds();
    ColouringSeeds();
    PostalSeeds();
    KeptSeeds();
    RuleSeeds();
    NumberSeeds();
    CodePageSeeds();
    return 0;
}
