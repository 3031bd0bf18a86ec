#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "data/rules.h"
#include "platform/numbers.h"
#include "support/casenames.h"

namespace {

constexpr const char* kArea = "## ### ##0.##";
constexpr const char* kPopulation = "# ### ### ##0";
constexpr const char* kGdp = "## ##0";
constexpr const char* kRanking = "### ### ### ### ### ### ##0.##";

// Expected texts are written with a comma; the same case is checked again with a full stop.
struct PatternCase {
    std::string pattern;
    double value;
    std::string withComma;
};

std::string WithPoint(std::string text)
{
    for (char& c : text) {
        if (c == ',')
            c = '.';
    }
    return text;
}

class FormatFloatTest : public ::testing::TestWithParam<PatternCase> {};

// A row reads as its pattern, the card's and the ranking's by their use, and its value:
// "area_with_78866dot5", "0dot00_with_2dot675".
std::string PatternCaseName(const ::testing::TestParamInfo<PatternCase>& info)
{
    const std::string& p = info.param.pattern;
    const std::string pattern = p == kArea ? "area" : p == kPopulation ? "population" : p == kGdp ? "gdp"
                              : p == kRanking ? "ranking" : SpeltText(p);
    return pattern + "_with_" + SpeltNumber(info.param.value);
}

TEST_P(FormatFloatTest, WritesByPattern)
{
    const PatternCase& c = GetParam();
    EXPECT_EQ(FormatFloat(c.pattern, c.value, ','), c.withComma)
        << '"' << c.pattern << "\" " << c.value;
    EXPECT_EQ(FormatFloat(c.pattern, c.value, '.'), WithPoint(c.withComma))
        << '"' << c.pattern << "\" " << c.value;
}

INSTANTIATE_TEST_SUITE_P(CardFormats, FormatFloatTest, ::testing::Values(
    PatternCase{kArea, 78866, " 78 866"},
    PatternCase{kArea, 500, "  500"},
    PatternCase{kArea, 78866.5, " 78 866,5"},
    PatternCase{kArea, 0.5, "  0,5"},
    PatternCase{kArea, 1234567890, "1234 567 890"},
    PatternCase{kArea, 0, "  0"},
    PatternCase{kArea, 742583.875, " 742 583,88"},
    PatternCase{kPopulation, 10500000, " 10 500 000"},
    PatternCase{kPopulation, 1330044000, "1 330 044 000"},
    PatternCase{kPopulation, 500, "   500"},
    PatternCase{kPopulation, 0, "   0"},
    PatternCase{kPopulation, 499.5, "   500"},
    PatternCase{kGdp, 21230, "21 230"},
    PatternCase{kGdp, 500, " 500"},
    PatternCase{kGdp, 999.5, "1 000"}),
    PatternCaseName);

INSTANTIATE_TEST_SUITE_P(RankingFormat, FormatFloatTest, ::testing::Values(
    PatternCase{kRanking, 1234567.891, "    1 234 567,89"},
    PatternCase{kRanking, 12, "      12"},
    PatternCase{kRanking, 0.5, "      0,5"},
    PatternCase{kRanking, 1e20, "100 000 000 000 000 000 000"},
    PatternCase{kRanking, 1e22, "10000 000 000 000 000 000 000"}),
    PatternCaseName);

// Rounding works on the exact binary value: only an exact half goes away from zero.
INSTANTIATE_TEST_SUITE_P(Rounding, FormatFloatTest, ::testing::Values(
    PatternCase{"0.00", 0.125, "0,13"},
    PatternCase{"0.00", 2.675, "2,67"},    // 2.67499999999999982236431605997495353221893310546875
    PatternCase{"0.00", 0.045, "0,04"},    // 0.04499999999999999833466546306226518936455249786376953125
    PatternCase{"0.00", 1.005, "1,00"},
    PatternCase{"0.##", 1.005, "1"},
    PatternCase{"0.00", 0.375, "0,38"},
    PatternCase{"0", 0.5, "1"},
    PatternCase{"0", 1.5, "2"},
    PatternCase{"0", 2.5, "3"},
    PatternCase{"0", -2.5, "-3"},
    PatternCase{"0", 0.49999999999999994, "0"},
    PatternCase{"0.00", 99.996, "100,00"},
    PatternCase{"0.000", 1e-3, "0,001"},
    PatternCase{"0.00", 5e-324, "0,00"},
    PatternCase{"0.##", 1e-7, "0"}),
    PatternCaseName);

INSTANTIATE_TEST_SUITE_P(Places, FormatFloatTest, ::testing::Values(
    PatternCase{"0.##", 1.10, "1,1"},
    PatternCase{"0.##", 1.0, "1"},
    PatternCase{"0.0#", 1.0, "1,0"},
    PatternCase{"0.0#", 1.25, "1,25"},
    PatternCase{"#", 0.0, ""},
    PatternCase{"#.##", 0.5, ",5"},
    PatternCase{"000", 7, "007"},
    PatternCase{"# ##0", 7, " 7"},
    PatternCase{"0", 123456, "123456"},
    PatternCase{"", 0.5, "0,5"}),
    PatternCaseName);

INSTANTIATE_TEST_SUITE_P(Signs, FormatFloatTest, ::testing::Values(
    PatternCase{kGdp, -500, " -500"},
    PatternCase{kGdp, -21230, "-21 230"},
    PatternCase{kArea, -0.5, "  -0,5"},
    PatternCase{"0.00", -0.001, "0,00"},
    PatternCase{"0", -0.0, "0"},
    PatternCase{"0.00", -0.125, "-0,13"}),
    PatternCaseName);

INSTANTIATE_TEST_SUITE_P(NotFinite, FormatFloatTest, ::testing::Values(
    PatternCase{kArea, std::numeric_limits<double>::infinity(), "INF"},
    PatternCase{kArea, -std::numeric_limits<double>::infinity(), "-INF"},
    PatternCase{kArea, std::numeric_limits<double>::quiet_NaN(), "NAN"}),
    PatternCaseName);

TEST(FormatFloat, LargestDoubleWritesAllItsDigits)
{
    const std::string text = FormatFloat("0", DBL_MAX, ',');
    EXPECT_EQ(text.size(), 309u);
    EXPECT_EQ(text.substr(0, 17), "17976931348623157");
    EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos);
}

TEST(FormatFloat, RankingLineLosesOnlyLeadingBlanks)
{
    EXPECT_EQ(BezMez(FormatFloat(kRanking, 1234567.891, ',')), "1 234 567,89");
    EXPECT_EQ(BezMez(FormatFloat(kRanking, 12, ',')), "12");
    EXPECT_EQ(BezMez(FormatFloat(kRanking, 0.5, ',')), "0,5");
}

struct GeneralCase {
    double value;
    std::string withComma;
};

class FloatToStrTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(FloatToStrTest, WritesAndReadsBack)
{
    const GeneralCase& c = GetParam();
    for (const char separator : {',', '.'}) {
        const std::string expected = separator == ',' ? c.withComma : WithPoint(c.withComma);
        const std::string text = FloatToStr(c.value, separator);
        EXPECT_EQ(text, expected) << c.value;

        // Reading back gives the number the text names, which writes the same text again.
        const double back = StrToFloat(text, separator);
        EXPECT_EQ(FloatToStr(back, separator), text);
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(back));
        else if (std::isinf(c.value) || c.value == 0)
            EXPECT_EQ(back, c.value);
        else
            EXPECT_NEAR(back / c.value, 1.0, 1e-14) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, FloatToStrTest, ::testing::Values(
    GeneralCase{0.0, "0"},
    GeneralCase{-0.0, "0"},
    GeneralCase{1.0, "1"},
    GeneralCase{1924.0, "1924"},
    GeneralCase{-3100.0, "-3100"},
    GeneralCase{0.44, "0,44"},
    GeneralCase{-2.5, "-2,5"},
    GeneralCase{0.1 + 0.2, "0,3"},
    GeneralCase{1.0 / 3.0, "0,333333333333333"},
    GeneralCase{2.0 / 3.0, "0,666666666666667"},
    GeneralCase{123456789012345.0, "123456789012345"},
    GeneralCase{1e14, "100000000000000"},
    GeneralCase{1e15, "1E15"},
    GeneralCase{1234567890123456.0, "1,23456789012346E15"},
    GeneralCase{-1.5e20, "-1,5E20"},
    GeneralCase{1e300, "1E300"},
    GeneralCase{DBL_MAX, "1,79769313486232E308"},
    GeneralCase{0.0001, "0,0001"},
    GeneralCase{1e-5, "1E-5"},
    GeneralCase{1.5e-7, "1,5E-7"},
    GeneralCase{-1e-300, "-1E-300"},
    GeneralCase{5e-324, "4,94065645841247E-324"},
    GeneralCase{std::numeric_limits<double>::infinity(), "INF"},
    GeneralCase{-std::numeric_limits<double>::infinity(), "-INF"},
    GeneralCase{std::numeric_limits<double>::quiet_NaN(), "NAN"}),
    [](const auto& info) { return SpeltNumber(info.param.value); });

TEST(StrToFloat, ValuesOfFifteenDigitsComeBackExactly)
{
    for (const double value : {0.44, -2.5, 1e15, 1e-5, 1.5e-7, 123456789012345.0, 1e300, -1e-300,
                               0.1, 6543.21, 2.2250738585072e-308}) {
        for (const char separator : {',', '.'})
            EXPECT_EQ(StrToFloat(FloatToStr(value, separator), separator), value) << value;
    }
}

struct ReadCase {
    std::string text;
    char separator;
    double value;
};

class StrToFloatTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StrToFloatTest, ReadsOnlyNumbers)
{
    const ReadCase& c = GetParam();
    EXPECT_EQ(StrToFloat(c.text, c.separator), c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToFloatTest, ::testing::Values(
    ReadCase{"12,5", ',', 12.5},
    ReadCase{"12.5", '.', 12.5},
    ReadCase{" 7 ", ',', 7.0},
    ReadCase{"+5", ',', 5.0},
    ReadCase{"1e3", ',', 1000.0},
    ReadCase{"2,5E+2", ',', 250.0},
    ReadCase{"", ',', 0.0},
    ReadCase{"abc", ',', 0.0},
    ReadCase{"12.5", ',', 0.0},
    ReadCase{"12,5", '.', 0.0},
    ReadCase{"1,2,3", ',', 0.0},
    ReadCase{"1E", ',', 0.0},
    ReadCase{"E5", ',', 0.0},
    ReadCase{"--1", ',', 0.0},
    ReadCase{"0x10", ',', 0.0},
    ReadCase{"inf", ',', 0.0},
    ReadCase{"1E-400", ',', 0.0},
    ReadCase{"0,000", ',', 0.0},
    ReadCase{"1E400", ',', DBL_MAX},
    ReadCase{"-1,79769313486232E308", ',', -DBL_MAX}),
    [](const auto& info) {
        return SpeltText(info.param.text) + (info.param.separator == ',' ? "_comma_decimal" : "_dot_decimal");
    });

}  // namespace
