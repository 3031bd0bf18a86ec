#pragma once
#include <string>
#include <string_view>

// How a table cell becomes a number. Neither rule reports an error: text that is not a number
// still gives a value (see the tests for the exact fallbacks), and a result that would not be a
// finite number is 0.
int IntegerRule(std::string_view text);
double RealRule(std::string_view text);

// Like IntegerRule, but tells whether the whole text was read as an integer.
bool IntegerRuleExact(std::string_view text, int& value);

// The text without its leading "0" characters (BezNul) or blanks (BezMez), keeping at least one
// character.
std::string BezNul(std::string_view text);
std::string BezMez(std::string_view text);
