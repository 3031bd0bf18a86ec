#pragma once
#include <string>
#include <string_view>

// Writes `value` by a number pattern such as "## ### ##0.##": "#" and "0" are digit places,
// "." marks the decimals, blanks are written where they stand. The value is rounded from its
// exact binary value to the pattern's decimals, an exact half going away from zero.
std::string FormatFloat(std::string_view pattern, double value, char decimalSeparator);

// The general number format: at most 15 significant digits, trailing zeros dropped, no
// grouping, exponents written as "1E15" / "1E-5".
std::string FloatToStr(double value, char decimalSeparator);

// Reads what FloatToStr writes, back to the same double. Returns 0 for text that is no number.
double StrToFloat(std::string_view text, char decimalSeparator);
