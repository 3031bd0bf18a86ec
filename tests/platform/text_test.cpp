#include <gtest/gtest.h>

#include <QString>

#include <string>

#include "platform/text.h"
#include "support/casenames.h"

namespace {

struct CodeCase {
    std::string bytes;
    QString text;
};

class Cp1250Test : public ::testing::TestWithParam<CodeCase> {};

TEST_P(Cp1250Test, ConvertsBothWays)
{
    EXPECT_EQ(FromCp1250(GetParam().bytes), GetParam().text);
    EXPECT_EQ(ToCp1250(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(CzechLetters, Cp1250Test, ::testing::Values(
    CodeCase{"\xC8" "esk\xE1 republika", QStringLiteral("Česká republika")},
    CodeCase{"\xD8\xEC\x9E\xF9\x8A\x9A", QStringLiteral("ŘěžůŠš")},
    CodeCase{"P\xF8\xED\x62ram", QStringLiteral("Příbram")},
    CodeCase{"\xBE\xF4\xE4", QStringLiteral("ľôä")},
    CodeCase{" km\x80", QStringLiteral(" km€")},
    CodeCase{"", QString()}),
    [](const auto& info) { return CaseName(info.param.text.toStdString()); });

class Cp1252Test : public ::testing::TestWithParam<CodeCase> {};

TEST_P(Cp1252Test, ConvertsBothWays)
{
    EXPECT_EQ(FromCp1252(GetParam().bytes), GetParam().text);
    EXPECT_EQ(ToCp1252(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(WesternLetters, Cp1252Test, ::testing::Values(
    CodeCase{" km\xB2", QStringLiteral(" km²")},
    CodeCase{"Espa\xF1" "a", QStringLiteral("España")},
    CodeCase{"\x80\x9F", QStringLiteral("€Ÿ")}),
    [](const auto& info) { return CaseName(info.param.text.toStdString()); });

TEST(CodePages, UnmappableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(ToCp1250(QStringLiteral("España")), "Espa?a");
    EXPECT_EQ(ToCp1250(QStringLiteral("²")), "?");
    EXPECT_EQ(ToCp1252(QStringLiteral("Čech")), "?ech");
    EXPECT_EQ(ToCp1250(QStringLiteral("日本")), "??");
    // A character beyond the basic plane is one character, so one question mark.
    EXPECT_EQ(ToCp1250(QString::fromUcs4(U"a\U0001F600b")), "a?b");
}

TEST(CodePages, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const QString central = FromCp1250(all);
    const QString western = FromCp1252(all);
    EXPECT_EQ(central.size(), 256);
    EXPECT_EQ(western.size(), 256);
    EXPECT_EQ(ToCp1250(central), all);
    EXPECT_EQ(ToCp1252(western), all);
}

TEST(AsciiUpper, ChangesOnlyAsciiLetters)
{
    EXPECT_EQ(AsciiUpper("spz1"), "SPZ1");
    EXPECT_EQ(AsciiUpper("Rozloha;n\xE1zev"), "ROZLOHA;N\xE1ZEV");  // á stays á
    EXPECT_EQ(AsciiUpper("\xE8\x9A{}`@[z"), "\xE8\x9A{}`@[Z");
    EXPECT_EQ(AsciiUpper(""), "");
}

}  // namespace
