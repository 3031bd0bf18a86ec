#include "postal.h"

#include <algorithm>
#include <iterator>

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

}  // namespace atlas
