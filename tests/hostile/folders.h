#pragma once
// Program folders for the hostile-data suite: a sound folder to start from, and the pieces that
// break one of its files (bitmaps that lie about themselves, tables of noise, colouring files
// out of range, flags and postal lists that are no such thing).
#include "support/programfolder.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <string>

namespace hostile {

// Every folder holds a sound world map that stays readable whatever else breaks, and the map
// the hostile files belong to. "10 Mapa" is a world map (all menus, its table among the world
// rankings); "04 Česko" is a district map (modal cards, municipality lists).
QString SoundMap();
QString WorldMap();
QString DistrictMap();

// Map bitmaps are those of the painting tests (paint/mapfixture.h): a row of silver squares
// parted and framed by white lines. Areas 0 to 2 carry the records' seed points; area 3 carries
// none, so a press there paints or clears it and nothing else: the probe of an ordinary press.
constexpr int Areas = 4;
QPoint SeedOf(int area);
QPoint ProbePoint();

class HostileFolder : public ProgramFolder {
public:
    void mapBitmap(const QString& map) const;
    void table(const QString& map, const std::string& bytes) const { write(map + ".csv", bytes); }
    void bytes(const QString& name, const QByteArray& bytes) const { write(name, bytes.toStdString()); }
    QByteArray read(const QString& name) const;
    void fifo(const QString& name) const;
};

// A table of the sound layout: top-level regions Alfa and Beta, Alfa's drawn part Gama and its
// undrawn part Delta, Beta's two undrawn parts Epsilon and Zeta. Names are UTF-8 here.
std::string StandardTable();
// The header of that table, and one of its lines with the cells after the record number given.
std::string StandardHeader();

// The sound folder: the sound map, "10 Mapa" and "04 Česko" with the standard table, flags for
// Alfa and Beta, and a postal-code list for the districts.
void WriteSoundFolder(const HostileFolder& folder);

// Bytes that mean nothing: the same for the same seed.
std::string Noise(std::size_t size, std::uint32_t seed);
// Records 1 to `lines` whose cells are noise, every line ending in CR LF.
std::string NoiseLines(int lines, std::size_t lineLength, std::uint32_t seed);

// Picture files.
QByteArray SoundMapBmp();
QByteArray PngOfMap();
QByteArray SoundIcon();
// A BMP whose headers claim `width` x `height` at `bits` per pixel with `compression`, followed
// by `dataBytes` bytes of pixel data (a palette goes before them where the depth needs one).
QByteArray LyingBmp(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t compression,
                    std::uint32_t imageSize, std::size_t dataBytes);

} // namespace hostile
