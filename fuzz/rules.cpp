// The integer and real rules that turn table cells into numbers, and the two text helpers BezNul
// and BezMez. Every byte string is a possible cell: nothing may crash, and the results keep the
// properties the rules promise.
#include "data/rules.h"
#include "fuzzsupport.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether `text`, after its leading blanks, is a number as the real rule reads it in full:
// a sign, digits with at most one point, an exponent with digits.
bool IsWellFormedReal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    bool digits = false;
    while (i < text.size() && IsDigit(text[i]))
        ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, digits = true;
    }
    if (!digits)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        bool exponent = false;
        while (i < text.size() && IsDigit(text[i]))
            ++i, exponent = true;
        if (!exponent)
            return false;
    }
    return i == text.size();
}

// Blanks, an optional sign and decimal digits, nothing else.
bool IsPlainDecimal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (!IsDigit(text[i]))
            return false;
    return true;
}

void CheckIntegerRule(std::string_view text)
{
    int exact = 0;
    const bool whole = IntegerRuleExact(text, exact);
    FUZZ_CHECK(IntegerRule(text) == exact);
    // A text that is not read in full gives the digits read so far, without their sign.
    if (!whole)
        FUZZ_CHECK(exact >= 0);
    // Leading blanks are skipped.
    FUZZ_CHECK(IntegerRule(" " + std::string(text)) == exact);

    // A whole number written back in decimal reads the same.
    if (whole) {
        int again = 0;
        FUZZ_CHECK(IntegerRuleExact(std::to_string(exact), again) && again == exact);
    }

    // Plain decimal text: read in full exactly when it fits 32 bits, with strtoll's value.
    if (IsPlainDecimal(text) && text.size() < 19) {
        const std::string copy(text);
        errno = 0;
        const long long value = std::strtoll(copy.c_str(), nullptr, 10);
        const bool fits = errno == 0 && value >= INT32_MIN && value <= INT32_MAX;
        FUZZ_CHECK(whole == fits);
        if (fits)
            FUZZ_CHECK(exact == value);
    }
}

void CheckRealRule(std::string_view text)
{
    const double value = RealRule(text);
    FUZZ_CHECK(std::isfinite(value));
    const double blank = RealRule(" " + std::string(text));
    FUZZ_CHECK(blank == value && std::signbit(blank) == std::signbit(value));

    if (IsWellFormedReal(text)) {
        // A number read in full has strtod's value (the C locale reads the full stop); beyond
        // the doubles it is 0.
        const std::string copy(text);
        const double expected = std::strtod(copy.c_str(), nullptr);
        FUZZ_CHECK(value == (std::isinf(expected) ? 0 : expected));
    } else {
        // Anything else gives the digits read before the exponent as one whole number.
        FUZZ_CHECK(value >= 0 && std::floor(value) == value);
    }
}

void CheckWithoutLeading(std::string_view text, char dropped, std::string (*rule)(std::string_view))
{
    const std::string result = rule(text);
    FUZZ_CHECK(result.size() <= text.size());
    FUZZ_CHECK(text.substr(text.size() - result.size()) == result);
    FUZZ_CHECK(text.empty() == result.empty());
    FUZZ_CHECK(result.size() <= 1 || result.front() != dropped);
    // Only leading `dropped` characters go.
    for (std::size_t i = 0; i < text.size() - result.size(); ++i)
        FUZZ_CHECK(text[i] == dropped);
    FUZZ_CHECK(rule(result) == result);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_ALL, "C"); // strtod above reads the full stop
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    CheckIntegerRule(text);
    CheckRealRule(text);
    CheckWithoutLeading(text, '0', BezNul);
    CheckWithoutLeading(text, ' ', BezMez);
    return 0;
}
