#include "card/postal.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>

std::vector<PostalLine> ParsePostalList(const std::string& content, const QString& path)
{
    std::vector<PostalLine> out;
    for (std::string& line : SplitLines(content)) {
        const std::string code = line.substr(0, 5);
        if (code.empty() || !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
            throw ConversionError(QStringLiteral("'%1' is not a valid postal code").arg(FromCp1250(code)), path);
        out.push_back(PostalLine{std::stoi(code), std::move(line)});
    }
    return out;
}
