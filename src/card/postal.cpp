#include "card/postal.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>

std::vector<PostalLine> ParsePostalList(const std::string& content, const QString& path)
{
    std::vector<PostalLine> out;
    for (std::string& line : SplitLines(content)) {
        if (line.size() < 5 || !std::all_of(line.begin(), line.begin() + 5, [](char c) { return c >= '0' && c <= '9'; }))
            throw ConversionError(QStringLiteral("'%1' is not a valid postal code").arg(FromCp1250(line.substr(0, 5))),
                                  path);
        out.push_back(PostalLine{std::stoi(line.substr(0, 5)), std::move(line)});
    }
    return out;
}
