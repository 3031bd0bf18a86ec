#include "data/rules.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::size_t SkipBlanks(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i;
}

// A decimal digit string as a double, correctly rounded; 0 when it is too large for a double.
double DecimalDigitsValue(const std::string& digits)
{
    if (digits.empty())
        return 0;
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::fixed);
    return result.ec == std::errc() && std::isfinite(value) ? value : 0;
}

}  // namespace

bool IntegerRuleExact(std::string_view text, int& value)
{
    std::size_t i = SkipBlanks(text);
    bool negative = false;
    bool hex = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    } else if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }

    // The magnitude may reach 2^31 only for a negative number: -2147483648 is in range.
    const std::int64_t limit = negative ? std::int64_t{2147483648} : std::int64_t{2147483647};
    const int base = hex ? 16 : 10;
    std::int64_t magnitude = 0;
    std::size_t digits = 0;
    for (; i < text.size(); ++i) {
        const int d = hex ? HexValue(text[i]) : (IsDecimalDigit(text[i]) ? text[i] - '0' : -1);
        if (d < 0 || magnitude * base + d > limit)
            break;
        magnitude = magnitude * base + d;
        ++digits;
    }

    if (i == text.size() && digits > 0) {
        value = static_cast<int>(negative ? -magnitude : magnitude);
        return true;
    }
    // Anything else gives the digits read so far, without their sign; a magnitude of 2^31 that
    // only a minus sign allowed does not fit without it.
    value = magnitude > 2147483647 ? static_cast<int>(magnitude / base) : static_cast<int>(magnitude);
    return false;
}

int IntegerRule(std::string_view text)
{
    int value = 0;
    IntegerRuleExact(text, value);
    return value;
}

double RealRule(std::string_view text)
{
    std::size_t i = SkipBlanks(text);
    const std::size_t numberStart = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;

    std::string mantissaDigits;  // every digit before the exponent, the point left out
    bool anyDigit = false;
    for (; i < text.size() && IsDecimalDigit(text[i]); ++i) {
        mantissaDigits.push_back(text[i]);
        anyDigit = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && IsDecimalDigit(text[i]); ++i) {
            mantissaDigits.push_back(text[i]);
            anyDigit = true;
        }
    }
    bool wellFormed = anyDigit;
    if (wellFormed && i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        bool exponentDigit = false;
        for (; i < text.size() && IsDecimalDigit(text[i]); ++i)
            exponentDigit = true;
        wellFormed = exponentDigit;
    }

    if (wellFormed && i == text.size()) {
        // from_chars takes neither a leading "+" nor a locale: the full stop is the separator.
        std::string_view number = text.substr(numberStart);
        const bool negative = number.front() == '-';
        if (number.front() == '-' || number.front() == '+')
            number.remove_prefix(1);
        double value = 0;
        const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
        // Too large for a double ("1e400") gives 0, and so does a value too small to be told
        // from 0.
        if (result.ec != std::errc() || !std::isfinite(value))
            return 0;
        return negative && value != 0 ? -value : value;
    }
    return DecimalDigitsValue(mantissaDigits);
}

std::string BezNul(std::string_view text)
{
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    return std::string(text);
}

std::string BezMez(std::string_view text)
{
    while (text.size() > 1 && text.front() == ' ')
        text.remove_prefix(1);
    return std::string(text);
}
