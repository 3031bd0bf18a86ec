#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <system_error>
#include <vector>

namespace {

// Non-finite values have no digits; they are written as words, the same in every format, and
// StrToFloat reads the words back.
constexpr std::string_view kNaN = "NAN";
constexpr std::string_view kInf = "INF";

std::string NonFiniteText(double value)
{
    if (std::isnan(value))
        return std::string(kNaN);
    return value < 0 ? "-" + std::string(kInf) : std::string(kInf);
}

// The magnitude of `value` rounded to `decimals` places: integer digits without leading zeros
// ("" for zero) and exactly `decimals` fraction digits. A value exactly halfway rounds away
// from zero, which needs the exact binary value: printf and to_chars round a tie to even.
struct RoundedDigits {
    std::string integer;
    std::string fraction;
};

RoundedDigits RoundExactly(double magnitude, std::size_t decimals)
{
    // A double m * 2^(e - 53) has at most 53 - e fraction digits: printed with that many it is
    // written exactly, so the digit after the last kept one decides the rounding on its own.
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const std::size_t exactDigits = static_cast<std::size_t>(std::max(0, 53 - exponent));
    const std::size_t precision = std::max(decimals + 1, exactDigits);

    std::vector<char> buffer(precision + 320);  // 309 integer digits at most, a point, slack
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, static_cast<int>(precision));
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t point = text.find('.');

    std::string digits(text.substr(0, point));
    const std::size_t integerLength = digits.size();
    digits.append(text.substr(point + 1, decimals));
    if (text[point + 1 + decimals] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    const std::size_t carried = digits.size() - integerLength - decimals;  // 0 or 1

    RoundedDigits rounded;
    rounded.integer = digits.substr(0, integerLength + carried);
    rounded.fraction = digits.substr(integerLength + carried);
    rounded.integer.erase(0, rounded.integer.find_first_not_of('0'));
    if (rounded.integer.find_first_not_of('0') == std::string::npos)
        rounded.integer.clear();
    return rounded;
}

// Whether a plain number ("123.45e67") that does not fit a double is too large rather than too
// small: its leading digit's decimal position decides.
bool IsOverflow(std::string_view plain)
{
    const std::size_t e = plain.find('e');
    const std::string_view mantissa = plain.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = plain.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (negative)
            digits.remove_prefix(1);
        for (char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), 100000LL);  // far past any double
        if (negative)
            exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false;
    const long long position = first < point ? static_cast<long long>(point - first - 1)
                                             : -static_cast<long long>(first - point);
    return position + exponent > 0;
}

bool IsDigitPlace(char c) { return c == '#' || c == '0'; }

}  // namespace

std::string FormatFloat(std::string_view pattern, double value, char decimalSeparator)
{
    if (pattern.empty())
        return FloatToStr(value, decimalSeparator);
    if (!std::isfinite(value))
        return NonFiniteText(value);

    const std::size_t pointAt = pattern.find('.');
    const std::string_view integerPart = pattern.substr(0, pointAt);
    const std::string_view fractionPart =
        pointAt == std::string_view::npos ? std::string_view() : pattern.substr(pointAt + 1);

    const auto integerPlaces =
        static_cast<std::size_t>(std::count_if(integerPart.begin(), integerPart.end(), IsDigitPlace));
    const auto fractionPlaces =
        static_cast<std::size_t>(std::count_if(fractionPart.begin(), fractionPart.end(), IsDigitPlace));

    const RoundedDigits digits = RoundExactly(std::fabs(value), fractionPlaces);

    // Decimals shown: up to the last "0" place, and beyond it up to the last non-zero digit.
    std::size_t shownDecimals = 0;
    for (std::size_t place = 0, seen = 0; place < fractionPart.size(); ++place) {
        if (!IsDigitPlace(fractionPart[place]))
            continue;
        ++seen;
        if (fractionPart[place] == '0' || digits.fraction[seen - 1] != '0')
            shownDecimals = seen;
    }

    // Integer places from the leftmost "0" on always write a digit; "#" places before it only
    // where the value has one.
    std::size_t forcedPlaces = 0;
    for (std::size_t place = 0, seen = 0; place < integerPart.size(); ++place) {
        if (!IsDigitPlace(integerPart[place]))
            continue;
        if (integerPart[place] == '0') {
            forcedPlaces = integerPlaces - seen;
            break;
        }
        ++seen;
    }
    std::string integerDigits = digits.integer;
    if (integerDigits.size() < forcedPlaces)
        integerDigits.insert(0, forcedPlaces - integerDigits.size(), '0');

    const bool negative = value < 0 && (!digits.integer.empty() ||
                                        digits.fraction.find_first_not_of('0') != std::string::npos);
    std::string out;
    bool signWritten = !negative;
    auto writeDigits = [&](std::string_view d) {
        if (d.empty())
            return;
        if (!signWritten) {
            out.push_back('-');
            signWritten = true;
        }
        out.append(d);
    };

    // Integer digits fill the places from the right; all surplus digits go to the first place.
    const std::size_t surplus =
        integerDigits.size() > integerPlaces ? integerDigits.size() - integerPlaces : 0;
    std::size_t nextDigit = 0;
    for (std::size_t place = 0, seen = 0; place < integerPart.size(); ++place) {
        const char c = integerPart[place];
        if (!IsDigitPlace(c)) {
            out.push_back(c);
            continue;
        }
        const std::size_t placesRight = integerPlaces - seen;  // this place included
        ++seen;
        if (seen == 1 && surplus > 0) {
            writeDigits(std::string_view(integerDigits).substr(0, surplus + 1));
            nextDigit = surplus + 1;
        } else if (integerDigits.size() - nextDigit >= placesRight) {
            writeDigits(std::string_view(integerDigits).substr(nextDigit, 1));
            ++nextDigit;
        }
    }
    // A pattern without integer places still shows the integer digits, before the point.
    if (integerPlaces == 0)
        writeDigits(integerDigits);

    // A value below one under a pattern like "#.##": the sign goes before the separator.
    if (!signWritten && shownDecimals > 0) {
        out.push_back('-');
        signWritten = true;
    }
    bool pointWritten = false;
    for (std::size_t place = 0, seen = 0; place < fractionPart.size(); ++place) {
        const char c = fractionPart[place];
        if (!IsDigitPlace(c)) {
            if (c != '.')
                out.push_back(c);
            continue;
        }
        if (seen >= shownDecimals)
            continue;
        if (!pointWritten) {
            out.push_back(decimalSeparator);
            pointWritten = true;
        }
        out.push_back(digits.fraction[seen]);
        ++seen;
    }
    return out;
}

std::string FloatToStr(double value, char decimalSeparator)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (value == 0)
        return "0";  // also for negative zero

    // to_chars in the general format with a precision is printf's "%.15g", free of the C locale.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, 15);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

    std::string out;
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        out.push_back(c == '.' ? decimalSeparator : c);
    if (e != std::string_view::npos) {
        // "e+15" becomes "E15", "e-05" becomes "E-5".
        out.push_back('E');
        std::string_view exponent = text.substr(e + 1);
        if (exponent.front() == '-')
            out.push_back('-');
        if (exponent.front() == '-' || exponent.front() == '+')
            exponent.remove_prefix(1);
        exponent.remove_prefix(std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
        out.append(exponent);
    }
    return out;
}

double StrToFloat(std::string_view text, char decimalSeparator)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text == kInf)
        return negative ? -HUGE_VAL : HUGE_VAL;
    if (text == kNaN)
        return std::nan("");

    // Only digits, one separator and an exponent belong to a number: from_chars alone would
    // also take "inf", "nan" and hexadecimal forms, and a second sign.
    std::string plain;
    plain.reserve(text.size());
    bool separatorSeen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            plain.push_back(c);
        } else if (c == decimalSeparator && !separatorSeen) {
            plain.push_back('.');
            separatorSeen = true;
        } else if ((c == 'E' || c == 'e') && i > 0) {
            plain.push_back('e');
            std::string_view exponent = text.substr(i + 1);
            if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
                if (exponent.front() == '-')
                    plain.push_back('-');
                exponent.remove_prefix(1);
            }
            if (exponent.empty() || exponent.find_first_not_of("0123456789") != std::string_view::npos)
                return 0;
            plain.append(exponent);
            break;
        } else {
            return 0;
        }
    }

    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range && IsOverflow(plain)) {
        // The 15 digits of the largest doubles round to a text above the largest double
        // ("1,79769313486232E308"): such a text reads back as the largest double, so that it
        // writes the same text again.
        value = DBL_MAX;
    } else if (result.ec == std::errc::result_out_of_range) {
        value = 0;
    } else if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) {
        return 0;
    }
    return negative ? -value : value;
}
