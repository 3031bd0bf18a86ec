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
    QString municipality;  // its name, as the municipality list writes it
};

// One code of the postal list as one district's lists see it.
struct PostalCode {
    int code = 0;
    bool required = false;  // some municipality part of the district has no other code of it
    int foreign = 0;        // lines of the municipality list under it naming other districts' municipalities
};
// What a choice of ranges shows of other districts.
struct ForeignCount {
    int codes = 0;  // codes with at least one foreign line
    int lines = 0;  // foreign lines
    bool operator<(const ForeignCount& o) const { return codes != o.codes ? codes < o.codes : lines < o.lines; }
    bool operator==(const ForeignCount& o) const { return codes == o.codes && lines == o.lines; }
};
// At most `maxRanges` ranges that cover every required code and take in the fewest codes with
// foreign lines, then the fewest foreign lines. What a range costs is the sum over the codes it
// takes in, so the choice is exact: every range starts and ends at a required code, and of the
// gaps between neighbouring required codes the costliest are left open. A gap that costs
// nothing is never left open. `codes` is the whole list, sorted by code.
std::vector<PostalRange> districtRanges(const std::vector<PostalCode>& codes, int maxRanges = 6);
// The whole list as one district's lists see it, sorted by code. A code is the district's own
// when most of its rows lie in the district (a tie makes it nobody's). Every own code of the
// district is required; so is a code of a post office across the border when some part of the
// district has no own code (Modřice's 66442 for Brno-venkov, but not Černošice's 25226 for
// Radotín, which has Praha's 15300). A line of the municipality list (code and name) is foreign
// when no row of the district gives that name under that code.
std::vector<PostalCode> codesForDistrict(const std::vector<PostalRow>& rows, const QString& district);
// The foreign codes and lines that ranges take in.
ForeignCount foreignIn(const std::vector<PostalCode>& codes, const std::vector<PostalRange>& ranges);

// The rows that are slips of the list. A code belongs to the district that holds most of its
// rows. A row of it in another district that names a part listed with a code of its own
// district as well is a duplicate; the list has such rows where a post office serves a
// neighbouring district, and a few with Příbram's 26101 for places far in South Bohemia.
// When a code has a duplicate in a district that does not border its own, it strays: all its
// duplicates are slips (also one that happens to lie in a bordering district).
std::set<std::size_t> strayRows(const std::vector<PostalRow>& rows,
                                const std::map<QString, std::set<QString>>& neighbours);

}  // namespace atlas
