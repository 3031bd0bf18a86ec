#pragma once
// Names for the rows of data-driven tests, so that test lists (ctest -N, the test program's own
// output) read as the cases they check, never as row numbers or the bytes of a struct.
// A test name takes letters, digits and "_" only.
#include <QString>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

// A description in words, written in CamelCase: "two names in one area" gives
// "TwoNamesInOneArea", "03 Česko kraje" gives "03CeskoKraje". Accents are dropped; a character
// with no plain letter in it is written as its code ("€" gives "U20AC").
inline std::string CaseName(std::string_view utf8)
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
                             .normalized(QString::NormalizationForm_KD);
    std::string out;
    bool upper = true;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 128 && std::isalnum(u)) {
            out.push_back(static_cast<char>(upper ? std::toupper(u) : u));
            upper = false;
        } else if (ch.isMark()) {
            continue;
        } else if (u >= 128) {
            char code[8];
            std::snprintf(code, sizeof code, "U%04X", static_cast<unsigned>(u));
            out += code;
            upper = true;
        } else {
            upper = true;
        }
    }
    return out.empty() ? "Empty" : out;
}

// A text as typed into a cell or a pattern, spelt out so that every character shows: letters
// and digits as they are, any other character as its word. "-12a" gives "minus_12a", " 7"
// gives "blank_7", "12,5" gives "12comma5", "" gives "empty"; a run of twenty or more of one
// character is counted: "1", 299 zeros and "x" give "1_299times0_x".
inline std::string SpeltText(std::string_view text)
{
    if (text.empty())
        return "empty";
    const auto word = [](unsigned char c) -> std::string {
        switch (c) {
        case ' ': return "blank";
        case '\t': return "tab";
        case '-': return "minus";
        case '+': return "plus";
        case '.': return "dot";
        case ',': return "comma";
        case '$': return "dollar";
        case '?': return "query";
        case '#': return "hash";
        case '%': return "percent";
        case ';': return "semicolon";
        case '_': return "underscore";
        default: {
            char code[8];
            std::snprintf(code, sizeof code, "x%02X", static_cast<unsigned>(c));
            return code;
        }
        }
    };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string out;
    const auto separate = [&out] {
        if (!out.empty() && out.back() != '_')
            out.push_back('_');
    };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t run = 1;
        while (i + run < text.size() && text[i + run] == text[i])
            ++run;
        if (run >= 20) {
            separate();
            out += std::to_string(run) + "times" + (std::isalnum(c) ? std::string(1, char(c)) : word(c));
            out.push_back('_');
            i += run;
            continue;
        }
        if (std::isalnum(c)) {
            out.push_back(static_cast<char>(c));
        } else if ((c == '.' || c == ',') && !out.empty() && isDigit(out.back()) && i + 1 < text.size() &&
                   isDigit(text[i + 1])) {
            out += word(c); // a decimal mark between digits reads best unseparated: 2dot675
        } else {
            separate();
            out += word(c);
            out.push_back('_');
        }
        ++i;
    }
    while (!out.empty() && out.back() == '_')
        out.pop_back();
    return out;
}

// A number in its shortest exact form, spelt out: 2.675 gives "2dot675", -1e-5 gives
// "minus_1e_minus_05" as the shortest form writes it, and the infinities and NaN their words.
inline std::string SpeltNumber(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "minus_inf" : "inf";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return SpeltText(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}
