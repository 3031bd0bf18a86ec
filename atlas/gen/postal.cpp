#include "postal.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace atlas {

std::vector<PostalRange> postalRanges(const std::set<int>& own, const std::set<int>& allCodes,
                                      int maxRanges) {
    std::vector<PostalRange> ranges;
    if (own.empty() || maxRanges < 1) return ranges;
    const auto foreignBetween = [&](int a, int b) {
        int count = 0;
        for (auto it = allCodes.upper_bound(a); it != allCodes.end() && *it < b; ++it)
            if (!own.count(*it)) ++count;
        return count;
    };
    // Neighbouring codes join when no other district's code lies between them.
    for (int code : own) {
        if (!ranges.empty() && foreignBetween(ranges.back().to, code) == 0) ranges.back().to = code;
        else ranges.push_back({code, code});
    }
    // Too many ranges: close the gap that swallows the fewest foreign codes, the lower gap first
    // among equals.
    while (static_cast<int>(ranges.size()) > maxRanges) {
        std::size_t best = 0;
        int bestCost = -1;
        for (std::size_t i = 0; i + 1 < ranges.size(); ++i) {
            const int cost = foreignBetween(ranges[i].to, ranges[i + 1].from);
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                best = i;
            }
        }
        ranges[best].to = ranges[best + 1].to;
        ranges.erase(ranges.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    }
    return ranges;
}

std::set<std::size_t> strayRows(const std::vector<PostalRow>& rows,
                                const std::map<QString, std::set<QString>>& neighbours) {
    std::map<int, std::map<QString, int>> districtsOfCode;
    for (const auto& r : rows) ++districtsOfCode[r.code][r.district];
    std::map<int, QString> home;
    for (const auto& [code, counts] : districtsOfCode)
        home[code] = std::max_element(counts.begin(), counts.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    std::map<QString, std::set<int>> codesOfPart;
    for (const auto& r : rows) codesOfPart[r.part].insert(r.code);
    const auto isDuplicate = [&](const PostalRow& r) {
        if (home[r.code] == r.district) return false;
        const auto& codes = codesOfPart[r.part];
        return std::any_of(codes.begin(), codes.end(), [&](int c) { return c != r.code && home[c] == r.district; });
    };
    std::set<int> straying;
    for (const auto& r : rows) {
        if (!isDuplicate(r)) continue;
        const auto near = neighbours.find(home[r.code]);
        if (near == neighbours.end() || !near->second.count(r.district)) straying.insert(r.code);
    }
    std::set<std::size_t> out;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (straying.count(rows[i].code) && isDuplicate(rows[i])) out.insert(i);
    return out;
}

}  // namespace atlas
