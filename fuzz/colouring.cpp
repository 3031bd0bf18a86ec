// Colouring files (.sav): ReadColouring on the input's bytes. Every line after the first gives at
// most one entry, every colour kept is one a pixel can have and a load may paint with (never the
// marker or white), and what is read writes a file that reads back the same.
#include "data/rules.h"
#include "fuzzsupport.h"
#include "paint/colouring.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string content(fuzz::Text(data, size));
    const std::vector<SavedColour> read = ReadColouring(content);

    const auto lineFeeds = static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n'));
    FUZZ_CHECK(read.size() <= lineFeeds); // the header line gives none
    for (const SavedColour& c : read)
        FUZZ_CHECK(colours::isValid(c.colour) && c.colour != colours::Marker && c.colour != colours::White);

    // A line that is a record and a colour in decimal gives exactly that entry.
    if (content.starts_with("Klic;Barva\r\n") && content.find('\n', 12) == content.size() - 1) {
        const std::string_view line = std::string_view(content).substr(12, content.size() - 12 - 1);
        const std::size_t semi = line.find(';');
        int record = 0;
        int colour = 0;
        if (semi != std::string_view::npos && IntegerRuleExact(line.substr(0, semi), record)
            && IntegerRuleExact(line.substr(semi + 1), colour) && colour >= 0 && colour <= 0xFFFFFF
            && TColor(colour) != colours::Marker && TColor(colour) != colours::White) {
            FUZZ_CHECK(read.size() == 1 && read.front() == (SavedColour{record, TColor(colour)}));
        }
    }

    const std::string written = WriteColouring(read);
    FUZZ_CHECK(written.starts_with("Klic;Barva\r\n") && written.ends_with("\r\n"));
    FUZZ_CHECK(ReadColouring(written) == read);
    FUZZ_CHECK(WriteColouring(ReadColouring(written)) == written);
    return 0;
}
