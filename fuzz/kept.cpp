// Kept paintings (the way back for painting left behind): ReadKeptPainting on the input's bytes.
// A file read is exactly what writing its painting gives (one spelling of each painting), its runs
// lie inside its map, in order and without overlap, and each changes its pixels; a later version
// is recognised from its first two lines alone.
#include "fuzzsupport.h"
#include "keep/keptfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::Text(data, size);
    const KeptRead read = ReadKeptPainting(bytes);
    switch (read.status) {
    case KeptRead::Status::Read: {
        const KeptPainting& kept = read.painting;
        FUZZ_CHECK(kept.width > 0 && kept.height > 0 && kept.digest.size() == 32);
        FUZZ_CHECK(WriteKeptPainting(kept) == bytes);
        int lastY = -1;
        long long lastEnd = -1;
        for (const PaintRun& r : kept.change.runs) {
            FUZZ_CHECK(r.y >= 0 && r.y < kept.height && r.x >= 0 && r.length > 0);
            FUZZ_CHECK(static_cast<long long>(r.x) + r.length <= kept.width);
            FUZZ_CHECK(r.y > lastY || r.x >= lastEnd);
            FUZZ_CHECK(r.before != r.after && colours::isValid(r.before) && colours::isValid(r.after));
            lastEnd = static_cast<long long>(r.x) + r.length;
            lastY = r.y;
        }
        break;
    }
    case KeptRead::Status::Newer:
        FUZZ_CHECK(bytes.starts_with("Orbelia: barvení z minula\nverze "));
        FUZZ_CHECK(read.painting.change.runs.empty());
        break;
    case KeptRead::Status::Corrupt:
        FUZZ_CHECK(read.line >= 1 && read.painting.change.runs.empty());
        break;
    }
    return 0;
}
