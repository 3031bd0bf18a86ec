#include "platform/text.h"
#include "rank/order.h"
#include "support/casenames.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// Tests are written in UTF-8; the lists hold Windows-1250 bytes as the tables do.
std::string Bytes(const char* utf8)
{
    return ToCp1250(QString::fromUtf8(utf8));
}

QString Text(const std::string& bytes)
{
    return FromCp1250(bytes);
}

RankingLists Lists(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    RankingLists lists;
    for (const auto& [name, value] : entries) {
        lists.names.push_back(Bytes(name));
        lists.values.push_back(Bytes(value));
    }
    return lists;
}

struct OrderCase {
    const char* what;
    RankKind kind;
    std::vector<std::pair<const char*, const char*>> entries; // name, value
    std::vector<const char*> expectedNames;
};

class OrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OrderTest, ExchangesEntriesByValue)
{
    const OrderCase& c = GetParam();
    RankingLists lists;
    for (const auto& [name, value] : c.entries) {
        lists.names.push_back(Bytes(name));
        lists.values.push_back(Bytes(value));
    }
    OrderRanking(c.kind, lists, ',');
    std::vector<std::string> expected;
    for (const char* name : c.expectedNames)
        expected.push_back(Bytes(name));
    EXPECT_EQ(lists.names, expected) << c.what;
    // Every value still belongs to its name.
    for (std::size_t k = 0; k < lists.size(); ++k)
        for (const auto& [name, value] : c.entries)
            if (lists.names[k] == Bytes(name))
                EXPECT_EQ(lists.values[k], Bytes(value)) << c.what << ": " << name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OrderTest,
    ::testing::Values(
        OrderCase{"equal values are never exchanged: A moves behind B", RankKind::Numeric,
                  {{"A", "5"}, {"B", "5"}, {"C", "7"}}, {"C", "B", "A"}},
        OrderCase{"numbers descend, read in the general format", RankKind::Numeric,
                  {{"m", "-3"}, {"h", "0,5"}, {"e", "1E20"}, {"f", "5"}, {"z", "0"}}, {"e", "f", "h", "z", "m"}},
        OrderCase{"phone prefixes ascend as text", RankKind::Phone,
                  {{"CZ", "+420"}, {"US", "+1"}, {"RU", "+7"}, {"GB", "+44"}, {"BB", "+1246"}, {"EG", "+20"}},
                  {"US", "BB", "EG", "CZ", "GB", "RU"}},
        OrderCase{"an empty domain first; bytes above 127 after ASCII", RankKind::Domain,
                  {{"cz", ".cz"}, {"é", ".\xC3\xA9"}, {"none", ""}, {"at", ".at"}}, {"none", "at", "cz", "é"}},
        OrderCase{"years ascend, before Christ first", RankKind::Year,
                  {{"Praha", "1918"}, {"Řím", "-753"}, {"Ur", "-3100"}, {"Frank", "623"}},
                  {"Ur", "Řím", "Frank", "Praha"}},
        OrderCase{"equal years keep their order", RankKind::Year, {{"X", "5"}, {"Y", "5"}}, {"X", "Y"}},
        OrderCase{"nothing to order", RankKind::Numeric, {}, {}}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(RankingLinesTest, RanksHaveTheDigitsOfTheCount)
{
    struct Case {
        std::size_t count;
        const char* first;
        const char* last;
    } cases[] = {{1, "1. ", "1. "}, {9, "1. ", "9. "}, {10, "01. ", "10. "}, {99, "01. ", "99. "},
                 {100, "001. ", "100. "}, {1000, "001. ", "1000. "}};
    for (const Case& c : cases) {
        RankingLists lists;
        for (std::size_t k = 0; k < c.count; ++k) {
            lists.names.push_back("N");
            lists.values.push_back(std::to_string(c.count - k));
        }
        const std::vector<std::string> lines = RankingLines(RankKind::Numeric, lists, ',');
        ASSERT_EQ(lines.size(), c.count);
        EXPECT_EQ(lines.front().substr(0, std::string(c.first).size()), c.first) << c.count;
        EXPECT_EQ(lines.back().substr(0, std::string(c.last).size()), c.last) << c.count;
    }
}

TEST(RankingLinesTest, WriteEachKind)
{
    struct Case {
        const char* what;
        RankKind kind;
        char separator;
        const char* name;
        const char* value;
        const char* line;
    } cases[] = {
        {"grouped, two decimals, comma", RankKind::Numeric, ',', "Česko", "1234567,891", "1. Česko (1 234 567,89)"},
        {"grouped, full stop", RankKind::Numeric, '.', "Česko", "1234567.891", "1. Česko (1 234 567.89)"},
        {"no blank after the parenthesis", RankKind::Numeric, ',', "A", "12", "1. A (12)"},
        {"a decimal below one", RankKind::Numeric, ',', "A", "0,5", "1. A (0,5)"},
        {"zero", RankKind::Numeric, ',', "A", "0", "1. A (0)"},
        {"negative", RankKind::Numeric, ',', "A", "-1234,5", "1. A (-1 234,5)"},
        {"an exponent read back", RankKind::Numeric, ',', "A", "1E20", "1. A (100 000 000 000 000 000 000)"},
        {"a year before Christ", RankKind::Year, ',', "Ur", "-3100", "1. Ur (3100 př.n.l.)"},
        {"a year", RankKind::Year, ',', "Frank", "623", "1. Frank (623)"},
        {"phone: value, two blanks, name", RankKind::Phone, ',', "Česko", "+420", "+420  Česko"},
        {"domain without a value", RankKind::Domain, ',', "Nikde", "", "  Nikde"},
    };
    for (const Case& c : cases) {
        RankingLists lists;
        lists.names.push_back(Bytes(c.name));
        lists.values.push_back(Bytes(c.value));
        const std::vector<std::string> lines = RankingLines(c.kind, lists, c.separator);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(Text(lines.front()), QString::fromUtf8(c.line)) << c.what;
    }
}

TEST(RankingLinesTest, LinesAreCutTo255Bytes)
{
    RankingLists lists = Lists({{"", "+1"}, {"", "5"}});
    lists.names[0] = std::string(300, 'x');
    lists.names[1] = std::string(254, 'y');
    for (RankKind kind : {RankKind::Phone, RankKind::Numeric, RankKind::Year}) {
        for (const std::string& line : RankingLines(kind, lists, ','))
            EXPECT_EQ(line.size(), 255u);
    }
    const std::vector<std::string> lines = RankingLines(RankKind::Phone, lists, ',');
    EXPECT_EQ(lines[0], "+1  " + std::string(251, 'x'));
}

TEST(RankingWindowTest, HeightFollowsTheCount)
{
    const std::pair<std::size_t, int> cases[] = {{0, 35},   {1, 52},   {3, 88},   {19, 368},
                                                 {20, 368}, {36, 648}, {37, 615}, {2000, 615}};
    for (const auto& [count, height] : cases)
        EXPECT_EQ(RankingWindowHeight(count, 615), height) << count;
}

} // namespace
