#pragma once
// Postal-code ranges of a district: at most a fixed number of inclusive ranges that together
// cover every code of the district, taking in as few codes of other districts as possible.
#include <QString>
#include <map>
#include <set>
#include <vector>

namespace atlas {

struct PostalRange {
    int from = 0;
    int to = 0;
};

std::vector<PostalRange> postalRanges(const std::set<int>& own, const std::set<int>& allCodes,
                                      int maxRanges = 6);

struct PostalRow {
    int code = 0;
    QString district;
    QString part;  // the part of a municipality the row names, by its code in the list
};
// The rows that are slips of the list. A code belongs to the district that holds most of its
// rows. A row of it in another district that names a part listed with a code of its own
// district as well is a duplicate; the list has such rows where a post office serves a
// neighbouring district, and a few with Příbram's 26101 for places far in South Bohemia.
// When a code has a duplicate in a district that does not border its own, it strays: all its
// duplicates are slips (also one that happens to lie in a bordering district).
std::set<std::size_t> strayRows(const std::vector<PostalRow>& rows,
                                const std::map<QString, std::set<QString>>& neighbours);

}  // namespace atlas
