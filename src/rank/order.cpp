#include "rank/order.h"

#include "data/rules.h"
#include "platform/numbers.h"

#include <cmath>
#include <utility>

namespace {

constexpr std::size_t MaxLineLength = 255;
constexpr std::string_view NumberPattern = "### ### ### ### ### ### ##0.##";
constexpr std::string_view BeforeChrist = " p\xF8.n.l."; // " př.n.l." in Windows-1250
constexpr double LineHeight = 17.5;

std::string Cut(std::string text)
{
    if (text.size() > MaxLineLength)
        text.resize(MaxLineLength);
    return text;
}

// The exchange ordering on positions: position i is exchanged with every later position j whose
// entry belongs in front of it (`before(entry j, entry i)`). Only the indices move, so an
// exchange costs the same whatever the entries hold; the lists are rearranged once at the end.
template <typename Before>
std::vector<std::size_t> ExchangeOrder(std::size_t n, Before before)
{
    std::vector<std::size_t> at(n);
    for (std::size_t k = 0; k < n; ++k)
        at[k] = k;
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (before(at[j], at[i]))
                std::swap(at[i], at[j]);
    return at;
}

void Rearrange(std::vector<std::string>& list, const std::vector<std::size_t>& at)
{
    std::vector<std::string> out;
    out.reserve(list.size());
    for (std::size_t k : at)
        out.push_back(std::move(list[k]));
    list = std::move(out);
}

} // namespace

void OrderRanking(RankKind kind, RankingLists& lists, char decimalSeparator)
{
    const std::vector<std::string>& values = lists.values;
    const std::size_t n = values.size();
    std::vector<std::size_t> at;
    if (kind == RankKind::Phone || kind == RankKind::Domain) {
        // std::string compares bytes as unsigned characters, a prefix before its extensions.
        at = ExchangeOrder(n, [&](std::size_t e, std::size_t f) { return values[f] > values[e]; });
    } else {
        // Each value is read once.
        std::vector<double> numbers;
        numbers.reserve(n);
        for (const std::string& v : values)
            numbers.push_back(StrToFloat(v, decimalSeparator));
        if (kind == RankKind::Year) // ascending: the oldest first
            at = ExchangeOrder(n, [&](std::size_t e, std::size_t f) { return numbers[f] > numbers[e]; });
        else // descending: the largest first
            at = ExchangeOrder(n, [&](std::size_t e, std::size_t f) { return numbers[f] < numbers[e]; });
    }
    Rearrange(lists.values, at);
    Rearrange(lists.names, at);
}

std::string RankPattern(std::size_t count)
{
    if (count <= 9)
        return "0";
    if (count <= 99)
        return "00";
    return "000";
}

std::string RankText(std::size_t position, std::string_view pattern)
{
    std::string digits = std::to_string(position);
    if (digits.size() < pattern.size())
        digits.insert(0, pattern.size() - digits.size(), '0');
    return digits;
}

std::string YearText(std::string_view value)
{
    if (!value.empty() && value.front() == '-') {
        std::string text(value.substr(1));
        text.append(BeforeChrist);
        return text;
    }
    return std::string(value);
}

std::string NumberText(std::string_view value, char decimalSeparator)
{
    return BezMez(FormatFloat(NumberPattern, StrToFloat(value, decimalSeparator), decimalSeparator));
}

std::vector<std::string> RankingLines(RankKind kind, const RankingLists& lists, char decimalSeparator)
{
    const std::size_t n = lists.size();
    const std::string pattern = RankPattern(n);
    std::vector<std::string> lines;
    lines.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        const std::string& name = lists.names[k];
        const std::string& value = lists.values[k];
        std::string line;
        switch (kind) {
        case RankKind::Phone:
        case RankKind::Domain:
            line = value + "  " + name;
            break;
        case RankKind::Year:
            line = RankText(k + 1, pattern) + ". " + name + " (" + YearText(value) + ")";
            break;
        case RankKind::Numeric:
            line = RankText(k + 1, pattern) + ". " + name + " (" + NumberText(value, decimalSeparator) + ")";
            break;
        }
        lines.push_back(Cut(std::move(line)));
    }
    return lines;
}

int RankingWindowHeight(std::size_t count, int designedHeight)
{
    // Halves go to the even neighbour: 52.5 gives 52, 87.5 gives 88.
    int height = designedHeight;
    const double n = static_cast<double>(count);
    if (count < 37)
        height = static_cast<int>(std::nearbyint((n + 1) * LineHeight));
    if (count < 20)
        height = static_cast<int>(std::nearbyint((n + 2) * LineHeight));
    return height;
}
