#include "paint/colouring.h"

#include "data/rules.h"
#include "paint/records.h"
#include "platform/bitmap.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <string_view>

namespace {
constexpr std::string_view Header = "Klic;Barva";
constexpr std::string_view LineEnd = "\r\n";
} // namespace

std::vector<SavedColour> CollectColouring(RecordCursor& cursor, const Bitmap& bitmap)
{
    std::vector<SavedColour> out;
    const int count = cursor.count();
    for (int k = 1; k <= count; ++k) {
        cursor.current() = k;
        const SeedPoint seed = ReadSeedPoint(cursor);
        const TColor colour = bitmap.pixel(seed.x, seed.y);
        if (colour == colours::Silver || colour == colours::Invalid)
            continue;
        out.push_back({k, colour});
    }
    return out;
}

std::string WriteColouring(const std::vector<SavedColour>& colouring)
{
    std::string out;
    out.reserve(Header.size() + 2 + colouring.size() * 16);
    out += Header;
    out += LineEnd;
    for (const SavedColour& c : colouring) {
        out += std::to_string(c.record);
        out += ';';
        out += std::to_string(c.colour);
        out += LineEnd;
    }
    return out;
}

std::vector<SavedColour> ReadColouring(const std::string& content)
{
    const std::vector<std::string> lines = SplitLines(content);
    std::vector<SavedColour> out;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t semi = line.find(';');
        const std::string_view recordText = semi == std::string_view::npos ? std::string_view() : line.substr(0, semi);
        const std::string_view colourText = semi == std::string_view::npos ? line : line.substr(semi + 1);
        const int colour = IntegerRule(colourText);
        if (colour < 0 || colour > 0xFFFFFF)
            continue;
        // Painting with the marker would leave it on the map, where every later press takes
        // the area for the clicked one; painting with white joins the area to the borders, or
        // turns the borders into an area. Save writes white for a seed point on a border.
        if (static_cast<TColor>(colour) == colours::Marker || static_cast<TColor>(colour) == colours::White)
            continue;
        out.push_back({IntegerRule(recordText), static_cast<TColor>(colour)});
    }
    return out;
}

QString ColouringFile(const QString& mapBase, ColouringUse use)
{
    // A folder that has gone is no reason to save elsewhere: the save fails as it always has.
    return ColouringFile(mapBase, FolderReadOnly(QFileInfo(mapBase).absolutePath()), use);
}

QString ColouringFile(const QString& mapBase, bool programFolderReadOnly, ColouringUse use)
{
    const QString beside = mapBase + QStringLiteral(".sav");
    if (!programFolderReadOnly)
        return beside;
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dataFolder.isEmpty()) // no home to keep it in: the save fails as it always would have
        return beside;
    const QString own = WithTrailingSlash(dataFolder) + QFileInfo(mapBase).fileName() + QStringLiteral(".sav");
    return use == ColouringUse::Save || FileExists(own) ? own : beside;
}
