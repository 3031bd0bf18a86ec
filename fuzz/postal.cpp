// The postal-code list "Cr.psc": ParsePostalList on the input's bytes. The list is read whole, or
// refused whole with a ConversionError when a line's code (its first five characters) is no
// decimal number; a list that is read keeps every line as stored, in file order, with its code
// and the name after the separator.
#include "card/postal.h"
#include "fuzzsupport.h"
#include "platform/errors.h"
#include "platform/files.h"

#include <algorithm>

namespace {

// The code of a line: its first five characters, all of a shorter line.
std::string CodeOf(const std::string& line)
{
    return line.substr(0, 5);
}

bool IsDecimal(const std::string& code)
{
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string content(fuzz::Text(data, size));
    const std::vector<std::string> lines = SplitLines(content);
    const QString path = QStringLiteral("/maps/Cr.psc");
    const bool readable =
        std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return IsDecimal(CodeOf(line)); });
    std::vector<PostalLine> list;
    try {
        list = ParsePostalList(content, path);
    } catch (const ConversionError& e) {
        // Only a line whose code is no decimal number refuses the list.
        FUZZ_CHECK(e.file() == path);
        FUZZ_CHECK(!readable);
        return 0;
    }
    FUZZ_CHECK(readable);
    FUZZ_CHECK(list.size() == lines.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const PostalLine& l = list[i];
        FUZZ_CHECK(l.line == lines[i]);
        FUZZ_CHECK(l.code == std::stoi(CodeOf(l.line)));
        FUZZ_CHECK(l.name() == (l.line.size() > 6 ? l.line.substr(6) : std::string()));
    }
    return 0;
}
