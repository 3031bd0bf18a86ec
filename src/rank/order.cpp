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

// Exchanges entries i and j wherever `before(j, i)` says entry j belongs in front of entry i.
template <typename Before, typename Swap>
void ExchangeOrder(std::size_t n, Before before, Swap swap)
{
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (before(j, i))
                swap(i, j);
}

} // namespace

void OrderRanking(RankKind kind, RankingLists& lists, char decimalSeparator)
{
    auto& names = lists.names;
    auto& values = lists.values;
    const std::size_t n = values.size();
    if (kind == RankKind::Phone || kind == RankKind::Domain) {
        // std::string compares bytes as unsigned characters, a prefix before its extensions.
        ExchangeOrder(
            n, [&](std::size_t j, std::size_t i) { return values[i] > values[j]; },
            [&](std::size_t i, std::size_t j) {
                std::swap(values[i], values[j]);
                std::swap(names[i], names[j]);
            });
        return;
    }
    // Each value is read once; the numbers move with their entries.
    std::vector<double> numbers;
    numbers.reserve(n);
    for (const std::string& v : values)
        numbers.push_back(StrToFloat(v, decimalSeparator));
    const bool ascending = kind == RankKind::Year;
    ExchangeOrder(
        n,
        [&](std::size_t j, std::size_t i) { return ascending ? numbers[i] > numbers[j] : numbers[i] < numbers[j]; },
        [&](std::size_t i, std::size_t j) {
            std::swap(numbers[i], numbers[j]);
            std::swap(values[i], values[j]);
            std::swap(names[i], names[j]);
        });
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
