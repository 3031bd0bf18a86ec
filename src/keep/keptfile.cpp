/*
 * Turns a painting into the text kept on disk and reads that text back under strict rules.
 * KeptPaintingOf pairs the changed runs with the digest of the map as opened, WriteKeptPainting
 * writes them out, and ReadKeptPainting checks the lines in order and stops at the first bad one.
 * FitsMap then tells by size and digest whether the result belongs to a given map. The reader
 * accepts one spelling per value, so writer and reader must change together.
 */
#include "keep/keptfile.h"

#include <QCryptographicHash>

#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The version written and the highest one read. Raise it when the layout changes, so that a
// program with a lower one answers Newer instead of Corrupt.
constexpr int Version = 1;
const std::string_view Title = "Orbelia: barvení z minula";

std::string Hex(TColor colour)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out(6, '0');
    // Fills from the last digit back, four bits at a time: 0x1A2B3 gives "01A2B3". Bits above the
    // lowest 24 are dropped.
    for (int i = 5; i >= 0; --i, colour >>= 4)
        out[static_cast<std::size_t>(i)] = digits[colour & 0xF];
    return out;
}

// The lines of the file; the last one ends with LF like every other.
std::vector<std::string_view> Lines(std::string_view bytes, bool& endsWell)
{
    // The views point into the caller's bytes, which must outlive them. A CR before the LF stays
    // in its line, so a file with CRLF endings already fails at the title.
    std::vector<std::string_view> lines;
    endsWell = bytes.empty() || bytes.back() == '\n';
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        const std::size_t stop = end == std::string_view::npos ? bytes.size() : end;
        lines.push_back(bytes.substr(start, stop - start));
        start = stop + 1;
    }
    return lines;
}

// Splits a line at single spaces into exactly `count` words (no empty word, no trailing space).
bool Words(std::string_view line, std::size_t count, std::vector<std::string_view>& words)
{
    words.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t space = line.find(' ', start);
        const std::string_view word = line.substr(start, space == std::string_view::npos ? line.npos : space - start);
        // Two spaces in a row, a space at either end and an empty line all produce an empty word
        // here.
        if (word.empty())
            return false;
        words.push_back(word);
        if (space == std::string_view::npos)
            break;
        start = space + 1;
    }
    return words.size() == count;
}

// A whole number of decimal digits only (no sign, no leading zero but for 0 itself).
bool Number(std::string_view text, std::int64_t max, std::int64_t& out)
{
    // Twelve digits at most keep the value far inside 64 bits, so the conversion below cannot
    // overflow.
    if (text.empty() || text.size() > 12 || (text.size() > 1 && text[0] == '0'))
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out <= max;
}

bool Colour(std::string_view text, TColor& out)
{
    if (text.size() != 6)
        return false;
    TColor value = 0;
    for (const char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        value = value << 4 | static_cast<TColor>(digit);
    }
    out = value;
    return true;
}

} // namespace

QByteArray MapDigest(const Bitmap& map)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The size goes in first, so that a 2 by 3 map and a 3 by 2 map with the same sequence of
    // pixels get different digests.
    const QByteArray size = QByteArray::number(map.width()) + ' ' + QByteArray::number(map.height());
    hash.addData(size);
    // The colour bytes alone: the alpha byte of a pixel says nothing about the map.
    std::vector<TColor> row(static_cast<std::size_t>(std::max(map.width(), 0)));
    for (int y = 0; y < map.height(); ++y) {
        const QRgb* pixels = map.row(y);
        for (int x = 0; x < map.width(); ++x)
            row[static_cast<std::size_t>(x)] = Bitmap::fromQRgb(pixels[x]);
        // The TColor values are hashed as they lie in memory; a change to that type's size or
        // layout would stop existing kept files from fitting.
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(row.data()),
                                    static_cast<qsizetype>(row.size() * sizeof(TColor))));
    }
    return hash.result();
}

std::optional<KeptPainting> KeptPaintingOf(const Bitmap& asOpened, const Bitmap& painted)
{
    std::optional<PaintChange> change = ChangeBetween(asOpened, painted);
    if (!change)
        return std::nullopt;
    // The digest is of the map before painting, because FitsMap later compares it with the map as
    // opened.
    return KeptPainting{asOpened.width(), asOpened.height(), MapDigest(asOpened), std::move(*change)};
}

bool FitsMap(const KeptPainting& kept, const Bitmap& asOpened)
{
    // The digest walks every pixel, so the cheap size comparison comes first and spares that work
    // on a mismatch.
    return kept.width == asOpened.width() && kept.height == asOpened.height() && kept.digest == MapDigest(asOpened);
}

std::string WriteKeptPainting(const KeptPainting& kept)
{
    std::string out;
    out.reserve(96 + kept.change.runs.size() * 32);
    out.append(Title).append("\nverze ").append(std::to_string(Version)).append("\n");
    out.append("mapa ").append(std::to_string(kept.width)).append(" ").append(std::to_string(kept.height)).append(" ");
    out.append(kept.digest.toHex().toUpper().toStdString()).append("\n");
    out.append("úseky ").append(std::to_string(kept.change.runs.size())).append("\n");
    for (const PaintRun& r : kept.change.runs) {
        // A run of 5 pixels from x 10 in row 3, black turned red, becomes "3 10 5 000000 0000FF".
        out.append(std::to_string(r.y)).append(" ").append(std::to_string(r.x)).append(" ");
        out.append(std::to_string(r.length)).append(" ").append(Hex(r.before)).append(" ").append(Hex(r.after));
        out.append("\n");
    }
    out.append("konec\n");
    return out;
}

KeptRead ReadKeptPainting(std::string_view bytes)
{
    KeptRead read;
    bool endsWell = false;
    const std::vector<std::string_view> lines = Lines(bytes, endsWell);
    // Clears the painting as well, so that runs read before the bad line do not reach the caller.
    const auto corrupt = [&read](int line) {
        read.status = KeptRead::Status::Corrupt;
        read.line = line;
        read.painting = {};
        return read;
    };
    if (lines.empty() || lines[0] != Title)
        return corrupt(1);
    std::vector<std::string_view> words;
    std::int64_t version = 0;
    if (lines.size() < 2 || !Words(lines[1], 2, words) || words[0] != "verze"
        || !Number(words[1], std::numeric_limits<std::int64_t>::max() / 10, version) || version < 1)
        return corrupt(2);
    if (version > Version) {
        read.status = KeptRead::Status::Newer;
        return read;
    }
    // Each side is capped at 2^20 below, so width * height is at most 2^40 and fits 64 bits when
    // it limits the run count.
    std::int64_t width = 0, height = 0, count = 0;
    if (lines.size() < 3 || !Words(lines[2], 4, words) || words[0] != "mapa" || !Number(words[1], 1 << 20, width)
        || !Number(words[2], 1 << 20, height) || width < 1 || height < 1 || words[3].size() != 64)
        return corrupt(3);
    const QByteArray digest = QByteArray::fromHex(QByteArray(words[3].data(), static_cast<qsizetype>(words[3].size())));
    // fromHex skips characters that are not hex digits, so the digest is turned back into text and
    // compared; this also refuses lower-case digits.
    if (digest.size() != 32 || digest.toHex().toUpper() != QByteArray(words[3].data(), 64))
        return corrupt(3);
    if (lines.size() < 4 || !Words(lines[3], 2, words) || words[0] != "úseky"
        || !Number(words[1], width * height, count))
        return corrupt(4);
    // The count must be what follows: no more lines are taken on its word.
    if (static_cast<std::int64_t>(lines.size()) != 4 + count + 1 || !endsWell)
        return corrupt(static_cast<int>(std::min<std::int64_t>(lines.size(), 4 + count + 1)));
    KeptPainting& kept = read.painting;
    kept.width = static_cast<int>(width);
    kept.height = static_cast<int>(height);
    kept.digest = digest;
    // By now the count matches the lines really present, so a false count in a short file cannot
    // ask for a huge reservation.
    kept.change.runs.reserve(static_cast<std::size_t>(count));
    std::int64_t lastY = -1, lastEnd = -1;
    for (std::int64_t i = 0; i < count; ++i) {
        const int lineNo = static_cast<int>(5 + i);
        std::int64_t y = 0, x = 0, length = 0;
        PaintRun run;
        if (!Words(lines[static_cast<std::size_t>(4 + i)], 5, words) || !Number(words[0], height - 1, y)
            || !Number(words[1], width - 1, x) || !Number(words[2], width - x, length) || length < 1
            || !Colour(words[3], run.before) || !Colour(words[4], run.after) || run.before == run.after)
            return corrupt(lineNo);
        // Rows from the top, runs within a row from the left, never overlapping.
        if (y < lastY || (y == lastY && x < lastEnd))
            return corrupt(lineNo);
        // One past the run's last pixel: x 10 and length 5 give 15, so the next run in this row
        // may start at 15 but not at 14.
        lastEnd = x + length;
        lastY = y;
        run.y = static_cast<int>(y);
        run.x = static_cast<int>(x);
        run.length = static_cast<int>(length);
        kept.change.runs.push_back(run);
    }
    if (lines.back() != "konec")
        return corrupt(static_cast<int>(lines.size()));
    read.status = KeptRead::Status::Read;
    return read;
}
