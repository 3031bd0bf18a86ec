#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "data/rules.h"
#include "support/casenames.h"

namespace {

struct IntegerCase {
    std::string text;
    int value;
    bool whole;  // the whole text read as an integer
};

class IntegerRuleTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerRuleTest, ReadsTheCell)
{
    const IntegerCase& c = GetParam();
    int value = -777;
    EXPECT_EQ(IntegerRuleExact(c.text, value), c.whole) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(IntegerRule(c.text), c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Cells, IntegerRuleTest, ::testing::Values(
    IntegerCase{"", 0, false},
    IntegerCase{"  ", 0, false},
    IntegerCase{"1918", 1918, true},
    IntegerCase{"1918?", 1918, false},
    IntegerCase{"-5", -5, true},
    IntegerCase{"+42", 42, true},
    IntegerCase{" 7", 7, true},
    IntegerCase{"12 ", 12, false},
    IntegerCase{"007", 7, true},
    IntegerCase{"abc", 0, false},
    IntegerCase{"12 km", 12, false},
    IntegerCase{"-12a", 12, false},
    IntegerCase{"-", 0, false},
    IntegerCase{"+", 0, false},
    IntegerCase{"- 5", 0, false},
    IntegerCase{"\t5", 0, false},
    IntegerCase{"1e5", 1, false},
    IntegerCase{"3.5", 3, false},
    // Hexadecimal, announced only without a sign.
    IntegerCase{"$1A", 26, true},
    IntegerCase{"x1a", 26, true},
    IntegerCase{"X10", 16, true},
    IntegerCase{"0x1F", 31, true},
    IntegerCase{"0XfF", 255, true},
    IntegerCase{" $10", 16, true},
    IntegerCase{"$", 0, false},
    IntegerCase{"0x", 0, false},
    IntegerCase{"$1G", 1, false},
    IntegerCase{"-$10", 0, false},
    IntegerCase{"$7FFFFFFF", INT_MAX, true},
    IntegerCase{"$80000000", 0x8000000, false},
    // The signed 32-bit range: reading stops before the digit that leaves it.
    IntegerCase{"2147483647", INT_MAX, true},
    IntegerCase{"-2147483648", INT_MIN, true},
    IntegerCase{"2147483648", 214748364, false},
    IntegerCase{"-2147483649", 214748364, false},
    IntegerCase{"-2147483648x", 214748364, false},
    IntegerCase{"99999999999", 999999999, false}),
    [](const auto& info) { return SpeltText(info.param.text); });

struct RealCase {
    std::string text;
    double value;
};

class RealRuleTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealRuleTest, ReadsTheCell)
{
    const RealCase& c = GetParam();
    const double value = RealRule(c.text);
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    EXPECT_FALSE(std::signbit(value) && value == 0) << "negative zero from \"" << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Cells, RealRuleTest, ::testing::Values(
    RealCase{"650", 650.0},
    RealCase{"0.44", 0.44},
    RealCase{"1e3", 1000.0},
    RealCase{"1E-2", 0.01},
    RealCase{"1e+2", 100.0},
    RealCase{"-2.5", -2.5},
    RealCase{"+1.5", 1.5},
    RealCase{" 2.5", 2.5},
    RealCase{"7.", 7.0},
    RealCase{".5", 0.5},
    RealCase{"-0", 0.0},
    RealCase{"1e-310", 1e-310},
    // Anything else: every digit before the exponent as one whole number.
    RealCase{"", 0.0},
    RealCase{"abc", 0.0},
    RealCase{"-", 0.0},
    RealCase{".", 0.0},
    RealCase{"12,5", 12.0},
    RealCase{"3.5 km", 35.0},
    RealCase{"2.5 ", 25.0},
    RealCase{"-2x", 2.0},
    RealCase{"1e5x", 1.0},
    RealCase{"1e", 1.0},
    RealCase{"1.2e", 12.0},
    RealCase{"1e+", 1.0},
    RealCase{"12.3.4", 123.0},
    RealCase{"0x10", 0.0},
    RealCase{"\t1", 0.0},
    RealCase{"1" + std::string(299, '0') + "x", 1e299},
    // No result beyond a finite number: too large gives 0, too small is 0 anyway.
    RealCase{"1e400", 0.0},
    RealCase{"-1e400", 0.0},
    RealCase{"1e-400", 0.0},
    RealCase{"1" + std::string(400, '0') + "x", 0.0}),
    [](const auto& info) { return SpeltText(info.param.text); });

struct StripCase {
    std::string text;
    std::string withoutZeros;   // BezNul
    std::string withoutBlanks;  // BezMez
};

class StripTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripTest, KeepsAtLeastOneCharacter)
{
    const StripCase& c = GetParam();
    EXPECT_EQ(BezNul(c.text), c.withoutZeros) << '"' << c.text << '"';
    EXPECT_EQ(BezMez(c.text), c.withoutBlanks) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, StripTest, ::testing::Values(
    StripCase{"", "", ""},
    StripCase{"007", "7", "007"},
    StripCase{"000", "0", "000"},
    StripCase{"0", "0", "0"},
    StripCase{"0A", "A", "0A"},
    StripCase{"070", "70", "070"},
    StripCase{"  12", "  12", "12"},
    StripCase{"   ", "   ", " "},
    StripCase{" 0 ", " 0 ", "0 "},
    StripCase{"00 7", " 7", "00 7"}),
    [](const auto& info) { return SpeltText(info.param.text); });

}  // namespace
