#include "app/namesearch.h"

#include <gtest/gtest.h>

namespace {

struct MatchCase {
    const char* what;
    const char* name;  // UTF-8
    const char* typed; // UTF-8
    bool matches;
};
std::ostream& operator<<(std::ostream& os, const MatchCase& c) { return os << c.what; }

class SearchMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(SearchMatch, TypedTextBeginsAWordIgnoringCaseAndAccents)
{
    const MatchCase& c = GetParam();
    EXPECT_EQ(MatchesFromWordStart(QString::fromUtf8(c.name), QString::fromUtf8(c.typed)), c.matches)
        << c.name << " / " << c.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SearchMatch,
    ::testing::Values(
        MatchCase{"accents_dropped", "Česko", "cesk", true},
        MatchCase{"capitals_with_accents", "Česko", "ČESKO", true},
        MatchCase{"typed_accents_must_not_matter", "Cesko", "česko", true},
        MatchCase{"second_word", "Spojené státy americké", "ameri", true},
        MatchCase{"over_two_words", "Spojené státy americké", "spojene st", true},
        MatchCase{"inside_a_word_is_no_match", "Spojené státy americké", "merick", false},
        MatchCase{"after_a_hyphen", "Kujavsko-pomořské vojvodství", "pomor", true},
        MatchCase{"name_with_ampersand_its_second_word", "Trinidad & Tobago", "tob", true},
        MatchCase{"name_with_ampersand_typed_through", "Trinidad & Tobago", "trinidad & t", true},
        MatchCase{"ampersand_itself_starts", "Trinidad & Tobago", "& tob", true},
        MatchCase{"leading_blanks_ignored", "Česko", "  ces", true},
        MatchCase{"longer_than_the_name", "Čad", "cadx", false},
        MatchCase{"letter_with_a_built_in_stroke", "Łódź", "lodz", true},
        MatchCase{"no_match", "Česko", "slov", false},
        MatchCase{"empty_matches_nothing", "Česko", "", false},
        MatchCase{"blanks_only_match_nothing", "Česko", "   ", false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SearchMatch, KeepsTheOrderOfTheNames)
{
    // The names come in the region menu's order; the matches keep it.
    const QStringList names{QStringLiteral("Americká Samoa"), QStringLiteral("Kanada"),
                            QStringLiteral("Spojené státy americké"), QStringLiteral("Středoamerická unie")};
    EXPECT_EQ(MatchingNames(names, QStringLiteral("ameri")), (std::vector<int>{0, 2}));
    EXPECT_EQ(MatchingNames(names, QStringLiteral("ST")), (std::vector<int>{2, 3}));
    EXPECT_TRUE(MatchingNames(names, QStringLiteral("xyz")).empty());
}

TEST(SearchMatch, KeyOfANameIsItsLettersWithoutAccentsInOneCase)
{
    EXPECT_EQ(SearchKey(QStringLiteral("Žluťoučký KŮŇ")), QStringLiteral("zlutoucky kun"));
    EXPECT_EQ(SearchKey(QStringLiteral("A & B")), QStringLiteral("a & b"));
}

} // namespace
