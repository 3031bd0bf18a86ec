#pragma once
// Postal-code ranges of a district: at most a fixed number of inclusive ranges that together
// cover every code of the district, taking in as few codes of other districts as possible.
#include <set>
#include <vector>

namespace atlas {

struct PostalRange {
    int from = 0;
    int to = 0;
};

std::vector<PostalRange> postalRanges(const std::set<int>& own, const std::set<int>& allCodes,
                                      int maxRanges = 6);

}  // namespace atlas
