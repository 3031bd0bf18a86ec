#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

#include <algorithm>

#include "platform/regional.h"

namespace {

// Each test chooses its regional settings; the ones in force before are put back afterwards.
class RegionalTest : public ::testing::Test {
protected:
    void TearDown() override { SetRegionalSettings(saved_); }

    static QStringList Sorted(QStringList names)
    {
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return CompareText(a, b) < 0; });
        return names;
    }

private:
    QLocale saved_ = RegionalLocale();
};

TEST_F(RegionalTest, DecimalSeparatorFollowsTheSettings)
{
    SetRegionalSettings(QLocale(QLocale::Czech, QLocale::Czechia));
    EXPECT_EQ(DecimalSeparator(), ',');
    SetRegionalSettings(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(DecimalSeparator(), '.');
    EXPECT_EQ(RegionalLocale().language(), QLocale::English);
    SetRegionalSettings(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(DecimalSeparator(), ',');
}

TEST_F(RegionalTest, CzechOrderPutsCaronLettersAndChInTheirPlaces)
{
    SetRegionalSettings(QLocale(QLocale::Czech, QLocale::Czechia));
    const QStringList names = {"Ivančice", "Dobříš", "Chrudim", "Cheb", "Hodonín", "Čáslav",
                               "Brno", "Cvikov", "Řevnice", "Rakovník", "Šumperk", "Sokolov"};
    EXPECT_EQ(Sorted(names),
              QStringList({"Brno", "Cvikov", "Čáslav", "Dobříš", "Hodonín", "Cheb", "Chrudim",
                           "Ivančice", "Rakovník", "Řevnice", "Sokolov", "Šumperk"}));
    EXPECT_LT(CompareText("C", "Č"), 0);
    EXPECT_LT(CompareText("Č", "D"), 0);
    EXPECT_LT(CompareText("H", "Ch"), 0);
    EXPECT_LT(CompareText("Ch", "I"), 0);
}

TEST_F(RegionalTest, CaseIsIgnored)
{
    SetRegionalSettings(QLocale(QLocale::Czech, QLocale::Czechia));
    EXPECT_EQ(CompareText("praha", "PRAHA"), 0);
    EXPECT_EQ(CompareText("Česko", "česko"), 0);
    EXPECT_LT(CompareText("brno", "Praha"), 0);
    EXPECT_GT(CompareText("Praha", "brno"), 0);
}

TEST_F(RegionalTest, OrderFollowsTheLocaleInForce)
{
    SetRegionalSettings(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_LT(CompareText("Cheb", "Dobříš"), 0);
    SetRegionalSettings(QLocale(QLocale::Czech, QLocale::Czechia));
    EXPECT_GT(CompareText("Cheb", "Dobříš"), 0);
}

}  // namespace
