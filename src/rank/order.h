#pragma once
#include "rank/collect.h"
#include "rank/measures.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Orders the entries by value: phone and domain texts ascending by character code, years
// ascending, other numbers descending. An exchange ordering: entry i is exchanged with every
// later entry that should stand before it, and equal values are never exchanged, so entries of
// equal value keep the order the exchanges leave them in (not the order of a stable sort).
void OrderRanking(RankKind kind, RankingLists& lists, char decimalSeparator);

// The least number of digits of a rank: "0", "00" or "000" by the number of entries.
std::string RankPattern(std::size_t count);
// The rank `position` (from 1) padded with zeros to the pattern's width.
std::string RankText(std::size_t position, std::string_view pattern);

// A year as a ranking shows it: "-3100" as "3100 př.n.l." (Windows-1250 bytes).
std::string YearText(std::string_view value);
// A number as a ranking shows it: grouped by threes, two decimals at most, no leading blanks.
std::string NumberText(std::string_view value, char decimalSeparator);

// One line per entry, in the lists' order, each at most 255 bytes.
std::vector<std::string> RankingLines(RankKind kind, const RankingLists& lists, char decimalSeparator);

// The outer height of the ranking window for `count` entries: the window shrinks to its lines
// below 37 entries; from 37 on it keeps its designed height and the list scrolls.
int RankingWindowHeight(std::size_t count, int designedHeight);
