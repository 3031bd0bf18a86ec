// The family contract says which columns each card family shows in a row of its own; the card
// is measured as drawn to hold it to that. With exactly the contract's columns filled, each
// stands whole in the card (over nothing, under nothing, within its edges). With any further
// column filled as well, that column shows nowhere, or the card breaks (a row lies over another
// or is cut): the contract names every row the layout has and no other, so the two cannot drift
// apart.
#include "app/familycontract.h"
#include "cardfolder.h"
#include "cardgeometry.h"
#include "support/casenames.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Values no label's own words contain and none contains another's.
const Row kEveryColumn = {
    {"Nazev", "Nnn"},     {"Mistne", "Mmm"},  {"Anglicky", "Aaa"}, {"Rozloha", "111"},   {"Obyvatel", "222"},
    {"Rok", "1444"},      {"Zakladatel", "Zkl"}, {"Separ", "Sep"}, {"Obvod", "Obv"},     {"Okres", "Okr"},
    {"Kraj", "Krj"},      {"Sidlo", "Sid"},   {"Jazyk", "Jzk"},    {"Mena", "Mna"},      {"HDP", "333"},
    {"Pripojeni", "1924"}, {"Telefon", "987"}, {"Net", ".nt"},     {"PSC", "765 43"},    {"MPZ", "QQ"},
    {"RZ", "WW"},         {"SPZ", "EE"},      {"SPZ1", "TT"},      {"SPZ2", "YY"},       {"Verici", "Vrc"}};

// Whether the value shows in a text of the card within its height, and whether that text is
// whole.
struct Shown {
    bool anywhere = false;
    bool whole = false;
};

Shown ShownValue(const TInfoForm& card, const std::string& value)
{
    Shown shown;
    const std::vector<const TLabel*> whole = cardgeometry::WholeTexts(card);
    for (const cardgeometry::Piece& p : cardgeometry::ShownPieces(card)) {
        const TLabel* label = card.findChild<TLabel*>(p.name);
        if (!p.isText || !label || !label->text().contains(QString::fromStdString(value)))
            continue;
        shown.anywhere = true;
        shown.whole = shown.whole || std::find(whole.begin(), whole.end(), label) != whole.end();
    }
    return shown;
}

// Builds the card of the map's one record and hands it over before it closes.
void WithCard(const QString& map, const Row& row, const std::function<void(const TInfoForm&)>& check)
{
    CardMap folder(map, {row});
    folder.form->CurrentRecord = 1;
    bool seen = false;
    QTimer modal; // the district card is modal: measured and closed inside its loop
    modal.setSingleShot(true);
    QObject::connect(&modal, &QTimer::timeout, [&] {
        for (TInfoForm* card : folder.form->findChildren<TInfoForm*>())
            if (card->isModal() && card->isVisible()) {
                check(*card);
                seen = true;
                card->close();
            }
    });
    modal.start(0);
    folder.form->ZobrazInfo();
    if (!seen) {
        const auto cards = folder.form->findChildren<TInfoForm*>();
        ASSERT_EQ(cards.size(), 1);
        check(*cards.front());
    }
}

Row Only(const std::vector<std::string>& columns)
{
    Row row;
    for (const std::string& c : columns)
        row[c] = kEveryColumn.at(c);
    return row;
}

class ContractOfTheCard : public ::testing::TestWithParam<std::string> {};

TEST_P(ContractOfTheCard, ItsRowsStandWhole)
{
    const QString map = QString::fromUtf8(GetParam().c_str());
    const std::vector<std::string>& rows = FamilyContractOf(map).cardRows;
    WithCard(map, Only(rows), [&](const TInfoForm& card) {
        const QStringList faults = cardgeometry::CardFaults(card);
        EXPECT_TRUE(faults.isEmpty()) << GetParam() << ": " << faults.join(QLatin1Char('\n')).toStdString();
        for (const std::string& column : rows)
            EXPECT_TRUE(ShownValue(card, kEveryColumn.at(column)).whole) << GetParam() << ": " << column;
    });
}

TEST_P(ContractOfTheCard, NoFurtherColumnStandsWhole)
{
    const QString map = QString::fromUtf8(GetParam().c_str());
    const std::vector<std::string>& rows = FamilyContractOf(map).cardRows;
    for (const auto& [column, value] : kEveryColumn) {
        if (std::find(rows.begin(), rows.end(), column) != rows.end())
            continue;
        std::vector<std::string> filled = rows;
        filled.push_back(column);
        WithCard(map, Only(filled), [&](const TInfoForm& card) {
            const Shown shown = ShownValue(card, value);
            const bool breaks = !cardgeometry::CardFaults(card).isEmpty();
            EXPECT_TRUE(!shown.anywhere || breaks || !shown.whole)
                << GetParam() << ": " << column << " has a row of its own the contract does not name";
        });
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, ContractOfTheCard,
                         ::testing::Values("01 Ostrava", "02 Moravsko", "03 Česko kraje", "04 Česko okresy",
                                           "05 Slovensko okresy", "06 Polsko", "07 Evropa", "Mapa"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return CaseName(info.param); });

// What the family's menus offer, the contract reads from the same rules.
TEST(FamilyContract, RankingsAndTotalsFollowTheMenus)
{
    const auto has = [](const std::vector<std::string>& columns, const char* column) {
        return std::find(columns.begin(), columns.end(), column) != columns.end();
    };
    const FamilyContract ostrava = FamilyContractOf(QStringLiteral("01 Ostrava"));
    EXPECT_TRUE(has(ostrava.rankings, "Rok")) << "\"První zmínka\" reads Rok";
    EXPECT_FALSE(has(ostrava.rankings, "HDP"));
    EXPECT_TRUE(has(ostrava.rankings, "Obyvatel")) << "\"podle obyvatel\" and \"podle hustoty\" read Obyvatel";
    EXPECT_TRUE(ostrava.populationTotal && has(ostrava.cardRows, "Obyvatel"));
    const FamilyContract moravia = FamilyContractOf(QStringLiteral("02 Moravsko"));
    EXPECT_TRUE(moravia.rankings.empty()) << "no \"Pořadí\" on the Moravian map";
    EXPECT_FALSE(moravia.areaTotal);
    EXPECT_TRUE(moravia.populationTotal);
    EXPECT_TRUE(moravia.mayFill("Obyvatel") && has(moravia.cardRows, "Obyvatel")) << "\"Součet obyvatel\" and the card read it";
    const FamilyContract poland = FamilyContractOf(QStringLiteral("06 Polsko"));
    EXPECT_FALSE(has(poland.rankings, "Rok"));
    EXPECT_FALSE(has(poland.rankings, "HDP"));
    EXPECT_FALSE(poland.mayFill("HDP"));
    EXPECT_FALSE(poland.mayFill("Rok"));
    EXPECT_TRUE(poland.mayFill("sidlo")) << "column names compare as the record cursor compares them";
    EXPECT_FALSE(FamilyContractOf(QString::fromUtf8("03 Česko kraje")).mayFill("Rok"));
    const FamilyContract europe = FamilyContractOf(QStringLiteral("07 Evropa"));
    for (const char* column : {"Rozloha", "Obyvatel", "Rok", "HDP", "Telefon", "Net"})
        EXPECT_TRUE(has(europe.rankings, column)) << column;
    EXPECT_TRUE(FamilyContractOf(QString::fromUtf8("04 Česko okresy")).mayFill("PSC3b")) << "the municipality lists";
    EXPECT_FALSE(FamilyContractOf(QStringLiteral("07 Evropa")).mayFill("PSC3b"));
}

} // namespace
