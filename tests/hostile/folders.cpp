#include "hostile/folders.h"

#include "paint/mapfixture.h"
#include "platform/text.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <random>

#include <sys/stat.h>

namespace hostile {

namespace {

QImage MapImage()
{
    return paintfixture::AreasImage(Areas);
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return out;
}

std::string Cp1250(const std::string& utf8)
{
    return ToCp1250(QString::fromStdString(utf8));
}

void Put16(QByteArray& bytes, int at, std::uint16_t v)
{
    qToLittleEndian(v, bytes.data() + at);
}
void Put32(QByteArray& bytes, int at, std::uint32_t v)
{
    qToLittleEndian(v, bytes.data() + at);
}

} // namespace

QString SoundMap()
{
    return QStringLiteral("08 Vzor");
}
QString WorldMap()
{
    return QStringLiteral("10 Mapa");
}
QString DistrictMap()
{
    return QStringLiteral("04 Česko");
}

QPoint SeedOf(int area)
{
    return paintfixture::SeedOf(area);
}

QPoint ProbePoint()
{
    return SeedOf(Areas - 1);
}

void HostileFolder::mapBitmap(const QString& map) const
{
    writeImage(map + ".bmp", MapImage());
}

QByteArray HostileFolder::read(const QString& name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void HostileFolder::fifo(const QString& name) const
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(file(name)).constData(), 0600), 0) << name.toStdString();
}

std::string StandardHeader()
{
    return "Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel;Rok;HDP;Telefon;Net;PSC1a;PSC1b;PSC2a;PSC2b\r\n";
}

std::string StandardTable()
{
    const auto seed = [](int area) {
        const QPoint p = SeedOf(area);
        return std::to_string(p.x()) + ";" + std::to_string(p.y());
    };
    return StandardHeader() + "1;Alfa;0;" + seed(0) + ";100;1000;1990;5000;420;.cz;60000;60999;0;0\r\n"
           + "2;Beta;0;" + seed(1) + ";200;2000;-500;7000;421;.sk;61000;61999;0;0\r\n"
           + "3;Gama;1;" + seed(2) + ";50;500;1200;3000;;.gm;0;0;0;0\r\n"
           + "4;Delta;1;-1;5;10;100;;;;;0;0;0;0\r\n"
           + "5;Epsilon;2;-1;5;1;1;;;;;0;0;0;0\r\n"
           + "6;Zeta;2;-1;5;1;1;;;;;0;0;0;0\r\n";
}

void WriteSoundFolder(const HostileFolder& folder)
{
    for (const QString& map : {SoundMap(), WorldMap(), DistrictMap()}) {
        folder.mapBitmap(map);
        folder.table(map, StandardTable());
        ASSERT_TRUE(folder.mkdir("vlajky/" + map));
        for (const char* name : {"Alfa", "Beta"})
            folder.bytes("vlajky/" + map + "/" + name + ".ico", SoundIcon());
    }
    folder.write("Cr.psc", Cp1250("60000 Brno\r\n60100 Adamov\r\n61000 Blansko\r\n61500 Boskovice\r\n"
                                  "70000 Ostrava\r\n"));
}

std::string Noise(std::size_t size, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::string out(size, '\0');
    for (char& c : out)
        c = static_cast<char>(random() & 0xFF);
    return out;
}

std::string NoiseLines(int lines, std::size_t lineLength, std::uint32_t seed)
{
    std::string out;
    for (int i = 1; i <= lines; ++i) {
        std::string line = Noise(lineLength, seed + static_cast<std::uint32_t>(i));
        for (char& c : line)
            if (c == '\n' || c == '\r')
                c = ';';
        out += std::to_string(i) + ";" + line + "\r\n";
    }
    return out;
}

QByteArray SoundMapBmp()
{
    return Encoded(MapImage(), "BMP");
}

QByteArray PngOfMap()
{
    return Encoded(MapImage(), "PNG");
}

QByteArray SoundIcon()
{
    QImage flag(16, 16, QImage::Format_ARGB32);
    flag.fill(0xFF0000FF);
    return Encoded(flag, "ICO");
}

QByteArray LyingBmp(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t compression,
                    std::uint32_t imageSize, std::size_t dataBytes)
{
    const int paletteBytes = bits <= 8 ? (1 << bits) * 4 : 0;
    const int offset = 14 + 40 + paletteBytes;
    QByteArray bytes(offset + static_cast<int>(dataBytes), '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    Put32(bytes, 10, static_cast<std::uint32_t>(offset));
    Put32(bytes, 14, 40);
    Put32(bytes, 18, static_cast<std::uint32_t>(width));
    Put32(bytes, 22, static_cast<std::uint32_t>(height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, bits);
    Put32(bytes, 30, compression);
    Put32(bytes, 34, imageSize);
    for (int i = 0; i < paletteBytes; i += 4)
        bytes[54 + i] = bytes[55 + i] = bytes[56 + i] = static_cast<char>(0xC0);
    for (std::size_t i = 0; i < dataBytes; ++i)
        bytes[offset + static_cast<int>(i)] = static_cast<char>(i % 2 ? 0x00 : 0xC0);
    return bytes;
}

} // namespace hostile
