#include "postal.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace atlas {

std::vector<PostalRange> postalRanges(const std::set<int>& own, const std::set<int>& allCodes,
                                      int maxRanges) {
    std::vector<PostalCode> codes;
    for (int code : allCodes) codes.push_back({code, own.count(code) > 0, own.count(code) ? 0 : 1});
    for (int code : own)
        if (!allCodes.count(code)) codes.push_back({code, true, 0});
    std::sort(codes.begin(), codes.end(), [](const PostalCode& a, const PostalCode& b) { return a.code < b.code; });
    return districtRanges(codes, maxRanges);
}

namespace {

ForeignCount costOf(const PostalCode& c) { return {c.foreign > 0 ? 1 : 0, c.foreign}; }
ForeignCount operator+(ForeignCount a, const ForeignCount& b) { return {a.codes + b.codes, a.lines + b.lines}; }

}  // namespace

std::vector<PostalRange> districtRanges(const std::vector<PostalCode>& codes, int maxRanges) {
    std::vector<std::size_t> required;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i].required) required.push_back(i);
    std::vector<PostalRange> ranges;
    if (required.empty() || maxRanges < 1) return ranges;
    struct Gap {
        std::size_t after;  // index into `required`
        ForeignCount cost;
    };
    std::vector<Gap> gaps;
    for (std::size_t k = 0; k + 1 < required.size(); ++k) {
        ForeignCount cost;
        for (std::size_t i = required[k] + 1; i < required[k + 1]; ++i) cost = cost + costOf(codes[i]);
        if (ForeignCount{} < cost) gaps.push_back({k, cost});
    }
    // The costliest gaps stay open; among equal ones the lower, so that the choice is stable.
    std::stable_sort(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) { return b.cost < a.cost; });
    if (gaps.size() > static_cast<std::size_t>(maxRanges - 1)) gaps.resize(static_cast<std::size_t>(maxRanges - 1));
    std::vector<bool> open(required.size(), false);
    for (const auto& g : gaps) open[g.after] = true;
    ranges.push_back({codes[required[0]].code, codes[required[0]].code});
    for (std::size_t k = 1; k < required.size(); ++k) {
        if (open[k - 1]) ranges.push_back({codes[required[k]].code, codes[required[k]].code});
        else ranges.back().to = codes[required[k]].code;
    }
    return ranges;
}

std::vector<PostalCode> codesForDistrict(const std::vector<PostalRow>& rows, const QString& district) {
    std::map<int, std::map<QString, int>> rowsPerDistrict;
    for (const auto& r : rows) ++rowsPerDistrict[r.code][r.district];
    const auto ownedBy = [&](int code, const QString& d) {
        const auto& counts = rowsPerDistrict[code];
        const auto it = counts.find(d);
        if (it == counts.end()) return false;
        return std::none_of(counts.begin(), counts.end(),
                            [&](const auto& c) { return c.first != d && c.second >= it->second; });
    };
    std::map<QString, bool> partHasOwnCode;
    std::map<std::pair<int, QString>, bool> lineIsOurs;  // (code, municipality)
    for (const auto& r : rows) {
        auto& ours = lineIsOurs[{r.code, r.municipality}];
        if (r.district != district) continue;
        ours = true;
        if (ownedBy(r.code, district)) partHasOwnCode[r.part] = true;
    }
    std::map<int, PostalCode> byCode;
    for (const auto& r : rows) {
        auto& c = byCode[r.code];
        c.code = r.code;
        if (r.district == district && (ownedBy(r.code, district) || !partHasOwnCode[r.part])) c.required = true;
    }
    for (const auto& [line, ours] : lineIsOurs)
        if (!ours) ++byCode[line.first].foreign;
    std::vector<PostalCode> out;
    for (const auto& [code, c] : byCode) out.push_back(c);
    return out;
}

ForeignCount foreignIn(const std::vector<PostalCode>& codes, const std::vector<PostalRange>& ranges) {
    ForeignCount count;
    for (const auto& c : codes)
        if (std::any_of(ranges.begin(), ranges.end(), [&](const PostalRange& r) { return c.code >= r.from && c.code <= r.to; }))
            count = count + costOf(c);
    return count;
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
