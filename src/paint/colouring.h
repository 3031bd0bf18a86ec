#pragma once
#include "platform/colour.h"

#include <QString>

#include <string>
#include <vector>

class Bitmap;
class RecordCursor;

// A colouring file: the header "Klic;Barva", then one line per saved record, "record;colour",
// both decimal, every line ending with CR LF.
struct SavedColour {
    int record = 0;
    TColor colour = 0;
    bool operator==(const SavedColour&) const = default;
};

// The colour at every record's seed point, in record order, leaving out unpainted (silver) ones
// and seed points outside the bitmap. The cursor ends at the last record visited.
std::vector<SavedColour> CollectColouring(RecordCursor& cursor, const Bitmap& bitmap);

std::string WriteColouring(const std::vector<SavedColour>& colouring);

// The lines after the first (whose content is not examined). Each line is the record number,
// ";" and the colour, both read by the integer rule; a line without ";" is all colour, with
// record 0. A line whose colour no bitmap pixel can have (outside 0 to 0xFFFFFF) is left out, and
// so is one in the marker colour or in white, which a load must never paint with.
std::vector<SavedColour> ReadColouring(const std::string& content);

// Which file holds the colouring of the map MapBase: MapBase + ".sav", beside the map, wherever
// the user may write the program folder. A program folder the user cannot write (the program
// installed for every user) would refuse every save, so there the colouring is the user's own,
// "<map name>.sav" in the user's data folder: Save writes it, and Load reads it where it exists
// and the file beside the map otherwise. What Load reads is the map's saved colouring.
enum class ColouringUse { Load, Save };
QString ColouringFile(const QString& mapBase, ColouringUse use = ColouringUse::Load);
// The same rule, told whether the program folder is one the user cannot write.
QString ColouringFile(const QString& mapBase, bool programFolderReadOnly, ColouringUse use);
