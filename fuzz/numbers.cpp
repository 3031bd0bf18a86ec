// The number patterns and the general number format: FormatFloat with a pattern from the input,
// and the round trip of FloatToStr through StrToFloat. Input: a pattern (up to a "\" and one more
// character), then text for StrToFloat; from the end, one byte choosing the decimal separator and
// eight bytes of the double.
#include "fuzzsupport.h"
#include "platform/numbers.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsPlace(char c) { return c == '#' || c == '0'; }

// A decimal number as sign, integer digits without leading zeros and fraction digits without
// trailing zeros: "-0012,50" and "-12.5" both give "-12.5"; zero is "0" whatever its sign.
std::string Normal(std::string_view text, char separator)
{
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    const std::size_t point = text.find(separator);
    std::string integer(text.substr(0, point));
    std::string fraction(point == std::string_view::npos ? std::string_view() : text.substr(point + 1));
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (integer.empty())
        integer = "0";
    std::string out = integer;
    if (!fraction.empty())
        out += "." + fraction;
    if (negative && out != "0")
        out.insert(0, "-");
    return out;
}

// `value` rounded to `decimals` places, an exact half going away from zero, written with a full
// stop and exactly `decimals` fraction digits. Worked from glibc's exact expansion of the double,
// and checked against printf wherever the value is no exact half (where printf goes to even).
std::string Rounded(double value, std::size_t decimals)
{
    std::vector<char> exact(400 + 1100);
    std::snprintf(exact.data(), exact.size(), "%.1100f", std::fabs(value));
    const std::string_view text(exact.data());
    const std::size_t point = text.find('.');
    std::string digits(text.substr(0, point));
    digits += text.substr(point + 1, decimals);
    const std::string_view rest = text.substr(point + 1 + decimals);
    if (rest.front() >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    const std::size_t cut = digits.size() - decimals;
    std::string out = digits.substr(0, cut);
    if (decimals > 0)
        out += "." + digits.substr(cut);
    const bool zero = out.find_first_of("123456789") == std::string::npos;
    if (value < 0 && !zero)
        out.insert(0, "-");

    const bool tie = rest.front() == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos;
    if (!tie) {
        std::vector<char> printed(400 + 1100);
        std::snprintf(printed.data(), printed.size(), "%.*f", static_cast<int>(decimals), value);
        FUZZ_CHECK(Normal(printed.data(), '.') == Normal(out, '.'));
    }
    return out;
}

void CheckGeneralFormat(double value, char separator)
{
    const std::string text = FloatToStr(value, separator);
    const double back = StrToFloat(text, separator);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(std::isnan(value) == std::isnan(back));
        FUZZ_CHECK(std::isinf(value) == std::isinf(back));
        if (std::isinf(value))
            FUZZ_CHECK(back == value);
        return;
    }
    // "-", up to 15 digits with at most one separator, and perhaps "E", "-" and digits.
    std::size_t i = text.front() == '-' ? 1 : 0;
    std::size_t digits = 0; // significant ones: leading zeros do not count
    bool separatorSeen = false;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (IsDigit(text[i]))
            digits += digits > 0 || text[i] != '0';
        else {
            FUZZ_CHECK(text[i] == separator && !separatorSeen);
            separatorSeen = true;
        }
    }
    FUZZ_CHECK(digits <= 15 && (digits >= 1 || text == "0"));
    FUZZ_CHECK((text == "0") == (value == 0));
    if (i < text.size()) {
        ++i;
        if (i < text.size() && text[i] == '-')
            ++i;
        FUZZ_CHECK(i < text.size() && text.find_first_not_of("0123456789", i) == std::string::npos);
    }
    FUZZ_CHECK(std::isfinite(back));
    FUZZ_CHECK(FloatToStr(back, separator) == text);
    if (std::fabs(value) >= DBL_MIN)
        FUZZ_CHECK(std::fabs(back - value) <= std::fabs(value) * 1e-14);
    else
        FUZZ_CHECK(std::fabs(back - value) <= DBL_MIN);
}

void CheckReading(const std::string& text, char separator)
{
    const double value = StrToFloat(text, separator);
    if (std::isfinite(value)) {
        // Whatever was read writes a text that reads back to itself.
        const std::string written = FloatToStr(value, separator);
        FUZZ_CHECK(FloatToStr(StrToFloat(written, separator), separator) == written);
    }
}

void CheckPattern(std::string_view pattern, double value, char separator)
{
    const std::string out = FormatFloat(pattern, value, separator);
    if (pattern.empty()) {
        FUZZ_CHECK(out == FloatToStr(value, separator));
        return;
    }
    if (!std::isfinite(value))
        return;
    FUZZ_CHECK(out.size() <= pattern.size() + 312);

    const std::size_t point = pattern.find('.');
    std::size_t decimals = 0;
    bool plainLiterals = true; // nothing in the pattern that would read as part of the number
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (IsPlace(c)) {
            decimals += point != std::string_view::npos && i > point;
            continue;
        }
        if (c != '.' && (IsDigit(c) || c == '-' || c == separator))
            plainLiterals = false;
    }
    const std::string expected = Rounded(value, decimals);

    // A pattern of "0" places alone writes exactly the rounded value.
    const std::string fixed = decimals == 0 ? "0" : "0." + std::string(decimals, '0');
    std::string reference = expected;
    if (const std::size_t at = reference.find('.'); at != std::string::npos)
        reference[at] = separator;
    FUZZ_CHECK(FormatFloat(fixed, value, separator) == reference);

    // Any other pattern writes the same number among its own characters.
    if (plainLiterals) {
        std::string number;
        for (char c : out)
            if (IsDigit(c) || c == '-' || c == separator)
                number += c;
        FUZZ_CHECK(number.find('-', 1) == std::string::npos);
        FUZZ_CHECK(number.find(separator) == number.rfind(separator));
        FUZZ_CHECK(Normal(number, separator) == Normal(expected, '.'));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const char separator = input.ConsumeBool() ? ',' : '.';
    const double value = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    const std::string pattern = input.ConsumeRandomLengthString(512);
    const std::string text = input.ConsumeRemainingBytesAsString();

    CheckGeneralFormat(value, separator);
    CheckReading(text, separator);
    CheckPattern(pattern, value, separator);
    return 0;
}
