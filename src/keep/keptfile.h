#pragma once
// A painting kept for the way back: what the user painted on a map, as the pixels that differ
// from the map as opened (so areas without a record come back too), with what identifies that
// map: its size and a digest of its pixels. A kept painting fits only the very map it was taken
// from.
//
// The file is text, one fact per line:
//   Orbelia: barvení z minula
//   verze 1
//   mapa <width> <height> <digest, 64 hex digits>
//   úseky <count>
//   <y> <x> <length> <before> <after>        one line per run, colours as 6 hex digits (BBGGRR)
//   konec
#include "paint/history.h"
#include "platform/bitmap.h"

#include <QByteArray>

#include <string>
#include <string_view>

struct KeptPainting {
    int width = 0;
    int height = 0;
    QByteArray digest;  // SHA-256 of the map as opened, 32 bytes
    PaintChange change; // from the map as opened (before) to the painting (after)
};

// The digest of a map's pixels, as a kept painting names it.
QByteArray MapDigest(const Bitmap& map);

// The painting of `painted` against `asOpened` (the same size); nothing when the sizes differ.
std::optional<KeptPainting> KeptPaintingOf(const Bitmap& asOpened, const Bitmap& painted);

// Whether `kept` was taken from exactly this map as opened.
bool FitsMap(const KeptPainting& kept, const Bitmap& asOpened);

std::string WriteKeptPainting(const KeptPainting& kept);

struct KeptRead {
    enum class Status { Read, Corrupt, Newer } status = Status::Corrupt;
    KeptPainting painting; // when read
    int line = 0;          // where a corrupt file first goes wrong
};
// Reads a kept painting. A file of a later version than this program writes is Newer, whatever
// follows its version line; anything that is not exactly the format above is Corrupt: runs out
// of the map, overlapping or out of order, a count that does not match, colours outside 24 bits,
// a run that changes nothing.
KeptRead ReadKeptPainting(std::string_view bytes);
