// The postal-code list "Cr.psc": ParsePostalList on the input's bytes. The list is read whole or
// refused whole with a ConversionError; a list that is read keeps every line as stored, in file
// order, with a five-digit code and the name after the separator.
#include "card/postal.h"
#include "fuzzsupport.h"
#include "platform/errors.h"
#include "platform/files.h"

#include <algorithm>

namespace {

bool StartsWithFiveDigits(std::string_view line)
{
    return line.size() >= 5 && std::all_of(line.begin(), line.begin() + 5, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string content(fuzz::Text(data, size));
    const std::vector<std::string> lines = SplitLines(content);
    const QString path = QStringLiteral("/maps/Cr.psc");
    std::vector<PostalLine> list;
    try {
        list = ParsePostalList(content, path);
    } catch (const ConversionError& e) {
        FUZZ_CHECK(e.file() == path);
        // Only a line without its five digits refuses the list.
        FUZZ_CHECK(!std::all_of(lines.begin(), lines.end(), StartsWithFiveDigits));
        return 0;
    }
    FUZZ_CHECK(list.size() == lines.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const PostalLine& l = list[i];
        FUZZ_CHECK(l.line == lines[i]);
        FUZZ_CHECK(l.code >= 0 && l.code <= 99999);
        if (StartsWithFiveDigits(l.line))
            FUZZ_CHECK(l.code == std::stoi(l.line.substr(0, 5)));
        FUZZ_CHECK(l.name() == (l.line.size() > 6 ? l.line.substr(6) : std::string()));
    }
    return 0;
}
