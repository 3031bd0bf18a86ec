// What the fact card says, label by label, for each card family: a real card built by
// ZobrazInfo from a real region table.
#include "card/infoform.h"
#include "cardfolder.h"
#include "platform/label.h"
#include "platform/text.h"
#include "support/casenames.h"

#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* what;
    const char* map;
    Row record;
    std::map<std::string, const char*> expected; // label -> text as shown (UTF-8)
    std::vector<const char*> hidden = {};
    std::vector<const char*> shown = {};
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

// The card built for record 1 of a map whose table holds `record`; modal cards are read and
// closed from inside their modal loop.
void WithCard(const TextCase& c, const std::function<void(TInfoForm&)>& check)
{
    CardMap map(QString::fromUtf8(c.map), {c.record});
    map.form->CurrentRecord = 1;
    bool checked = false;
    QTimer::singleShot(0, map.form.get(), [&] {
        for (TInfoForm* card : map.form->findChildren<TInfoForm*>()) {
            if (card->isModal()) {
                check(*card);
                checked = true;
                card->close();
            }
        }
    });
    map.form->ZobrazInfo();
    if (!checked) {
        const auto cards = map.form->findChildren<TInfoForm*>();
        ASSERT_EQ(cards.size(), 1);
        check(*cards.front());
    }
    EXPECT_EQ(map.form->CurrentRecord, 1);
}

class CardTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(CardTextTest, LabelsReadWhatTheTableSays)
{
    const TextCase& c = GetParam();
    WithCard(c, [&](TInfoForm& card) {
        for (const auto& [name, text] : c.expected) {
            auto* label = card.findChild<TLabel*>(QString::fromStdString(name));
            ASSERT_NE(label, nullptr) << name;
            EXPECT_EQ(label->text(), QString::fromUtf8(text)) << name;
        }
        for (const char* name : c.hidden) {
            auto* w = card.findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(w, nullptr) << name;
            EXPECT_TRUE(w->isHidden()) << name;
        }
        for (const char* name : c.shown) {
            auto* w = card.findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(w, nullptr) << name;
            EXPECT_FALSE(w->isHidden()) << name;
        }
    });
}

const Row kState = {{"Nazev", "Francie"},       {"Anglicky", "France"},  {"Mistne", "France"},
                    {"Rozloha", "543965.5"},    {"Obyvatel", "66000000"}, {"Rok", "843"},
                    {"Zakladatel", "ZALOZIL"},  {"HDP", "38000"},        {"Separ", "VCETNE"},
                    {"MPZ", "F"},               {"Jazyk", "francouzsky"}, {"Telefon", "33"},
                    {"Verici", "katolici"},     {"Mena", "euro"},        {"Net", ".fr"}};

Row With(Row base, const Row& changes)
{
    for (const auto& [k, v] : changes)
        base[k] = v;
    return base;
}

INSTANTIATE_TEST_SUITE_P(
    Families, CardTextTest,
    ::testing::Values(
        TextCase{"general state",
                 "10 Svet",
                 kState,
                 {{"Lnazev", "Francie"},
                  {"Langlicky", "France"},
                  {"Lrozloha", "Rozloha:  543 965,5 km²"},
                  {"Lobyvatel", "Obyvatel:  66 000 000"},
                  {"Lrok", "Rok vzniku: 843"},
                  {"Lhdp", "HDP na obyv.: 38 000 $"},
                  {"Lsepar", " "},
                  {"Lmpz", "F"},
                  {"Label2", "MPZ:"},
                  {"Ljazyk", "Jazyk: francouzsky"},
                  {"Ltel", " +33"},
                  {"Label4", "☎"},
                  {"Lverici", "Převažující věřící: katolici"},
                  {"Lmena", "Měna: euro "},
                  {"Linternet", "Internet: .fr"}},
                 {"Label1", "Label3", "Shape2", "Shape3", "Image2", "SpeedButton1", "SpeedButton2"},
                 {"Ltel", "Label4", "Label2", "Shape1", "Lsepar", "Lrok"}},
        TextCase{"placeholders count as empty",
                 "10 Svet",
                 {{"Nazev", "Nikde"}, {"Rok", "rok"}, {"Zakladatel", "Zalozil"}, {"Separ", "vcetne"},
                  {"Mistne", "svoje"}, {"Anglicky", "Nowhere"}, {"MPZ", "mpz"}, {"Jazyk", "Jazyk"},
                  {"Verici", "VIRA"}, {"Mena", "mena"}, {"Net", "net"}, {"Rozloha", "0"}, {"Obyvatel", "-5"},
                  {"HDP", "abc"}},
                 {{"Lrok", ""}, {"Lsepar", " "}, {"Langlicky", "Nowhere"}, {"Lmpz", ""}, {"Ljazyk", ""},
                  {"Lverici", ""}, {"Lmena", ""}, {"Linternet", ""}, {"Lrozloha", ""}, {"Lobyvatel", ""},
                  {"Lhdp", ""}, {"Ltel", ""}},
                 {"Ltel", "Label4"}},
        TextCase{"a year before the common era",
                 "10 Svet",
                 With(kState, {{"Rok", "-753"}}),
                 {{"Lrok", "Rok vzniku: 753 př.n.l."}}},
        TextCase{"a founder without a year",
                 "10 Svet",
                 With(kState, {{"Rok", "ROK"}, {"Zakladatel", "Romulus"}}),
                 {{"Lrok", "Rok vzniku:  (Romulus)"}}},
        TextCase{"a founder with a year before the common era",
                 "10 Svet",
                 With(kState, {{"Rok", "-50"}, {"Zakladatel", "Caesar"}}),
                 {{"Lrok", "Rok vzniku: 50 př.n.l. (Caesar)"}}},
        TextCase{"small numbers keep the pattern's spaces",
                 "10 Svet",
                 With(kState, {{"Rozloha", "500"}, {"Obyvatel", "500"}, {"HDP", "999.5"}}),
                 {{"Lrozloha", "Rozloha:   500 km²"}, {"Lobyvatel", "Obyvatel:    500"}, {"Lhdp", "HDP na obyv.: 1 000 $"}}},
        TextCase{"the status line splits at včetně",
                 "10 Svet",
                 With(kState, {{"Rok", "ROK"}, {"Separ", "zámořské území včetně ostrovů"}}),
                 {{"Lrok", "včetně ostrovů"}, {"Lsepar", "zámořské území  "}}},
        TextCase{"a status line without součást, území or stát is not split",
                 "10 Svet",
                 With(kState, {{"Rok", "ROK"}, {"Separ", "republika včetně ostrovů"}}),
                 {{"Lrok", ""}, {"Lsepar", "republika včetně ostrovů "}}},
        TextCase{"a year keeps the status line whole",
                 "10 Svet",
                 With(kState, {{"Separ", "součást Dánska včetně Faerských ostrovů"}}),
                 {{"Lrok", "Rok vzniku: 843"}, {"Lsepar", "součást Dánska včetně Faerských ostrovů "}}},
        TextCase{"a local name differing from the English one",
                 "10 Svet",
                 With(kState, {{"Mistne", "Deutschland"}, {"Anglicky", "Germany"}}),
                 {{"Langlicky", "Deutschland (Germany)"}}},
        TextCase{"the telephone row hides without a number",
                 "10 Svet",
                 With(kState, {{"Telefon", ""}}),
                 {{"Ltel", ""}},
                 {"Ltel", "Label4"}},
        TextCase{"HTML in the table is shown as text",
                 "10 Svet",
                 With(kState, {{"Nazev", "<b>X</b><img src=x>"}}),
                 {{"Lnazev", "<b>X</b><img src=x>"}}},
        TextCase{"Ostrava: first mention, joining year and postal code",
                 "01 Ostrava",
                 {{"Nazev", "Poruba"}, {"Rok", "1377"}, {"Obvod", "Poruba"}, {"Pripojeni", "1957"},
                  {"PSC", "708 00"}, {"HDP", "1000"}, {"Net", ".cz"}, {"MPZ", "T"}, {"Telefon", "420"}},
                 {{"Lrok", "První zmínka: 1377"}, {"Lsepar", "Poruba "}, {"Lhdp", "Připojení k Ostravě: 1957"},
                  {"Linternet", "PSČ: 708 00"}, {"Lmpz", "T"}, {"Ltel", "420"}},
                 {"Label2", "Shape1", "Ltel", "Label4"},
                 {"Lmpz"}},
        TextCase{"Ostrava: Dubina was founded",
                 "01 Ostrava",
                 {{"Nazev", "Dubina"}, {"Rok", "1980"}, {"Pripojeni", "0"}, {"PSC", ""}},
                 {{"Lrok", "Rok vzniku: 1980"}, {"Lhdp", ""}, {"Linternet", ""}}},
        TextCase{"Moravsko: the district is the status line",
                 "03 Moravsko",
                 {{"Nazev", "Brno"}, {"Okres", "Brno-město"}, {"Separ", "nic"}, {"MPZ", "B"}},
                 {{"Lsepar", "Brno-město "}, {"Lmpz", "B"}},
                 {"Label2", "Shape1", "Ltel", "Label4"}},
        TextCase{"03 Česko: RZ code, no status line",
                 "03 Česko kraje",
                 {{"Nazev", "Vysočina"}, {"RZ", "J"}, {"MPZ", "CZ"}, {"Separ", "kraj"}},
                 {{"Lmpz", "J"}, {"Label2", "RZ:"}},
                 {"Lsepar", "Ltel", "Label4"},
                 {"Label2", "Shape1"}},
        TextCase{"04 Česko: districts are called okres",
                 "04 Česko okresy",
                 {{"Nazev", "Brno-venkov"}, {"Kraj", "Jihomoravský kraj"}, {"MPZ", "B"}},
                 {{"Lnazev", "okres Brno-venkov"}, {"Lsepar", "Jihomoravský kraj "}, {"Label2", "MPZ:"}, {"Lmpz", "B"}},
                 {"Image1", "Ltel", "Label4"},
                 {"SpeedButton1", "SpeedButton2"}},
        TextCase{"04 Česko: Praha keeps its name",
                 "04 Česko okresy",
                 {{"Nazev", "Praha"}, {"Kraj", "Hlavní město"}},
                 {{"Lnazev", "Praha"}}},
        TextCase{"Slovensko: okres, EČV and the second and third codes",
                 "05 Slovensko",
                 {{"Nazev", "Košice-okolie"}, {"Kraj", "Košický kraj"}, {"SPZ", "KS"}, {"SPZ1", "KE"}, {"SPZ2", "KC"},
                  {"Rok", "1900"}, {"MPZ", "SK"}},
                 {{"Lnazev", "okres Košice-okolie"}, {"Label2", "EČV:"}, {"Lmpz", "KS"}, {"Label1", "KE"}, {"Label3", "KC"},
                  {"Lsepar", "Košický kraj "}},
                 {"Image1", "Lrok"},
                 {"Label1", "Shape2", "Label3", "Shape3"}},
        TextCase{"Slovensko: the Košice districts keep their names",
                 "05 Slovensko",
                 {{"Nazev", "Košice III"}, {"SPZ", "KE"}},
                 {{"Lnazev", "Košice III"}, {"Label1", "GBG"}},
                 {"Label1", "Shape2", "Label3", "Shape3"}},
        TextCase{"Slovensko: so do the Bratislava districts",
                 "05 Slovensko",
                 {{"Nazev", "Bratislava V"}, {"SPZ", "BA"}, {"SPZ1", "BL"}},
                 {{"Lnazev", "Bratislava V"}, {"Label1", "BL"}},
                 {"Label3", "Shape3"},
                 {"Label1", "Shape2"}},
        TextCase{"Polsko: the seat is the status line and SPZ the label",
                 "06 Polsko",
                 {{"Nazev", "Mazowsze"}, {"Sidlo", "Warszawa"}, {"RZ", "W"}, {"MPZ", "PL"}},
                 {{"Lsepar", "Sídlo: Warszawa "}, {"Label2", "SPZ:"}, {"Lmpz", "W"}}},
        TextCase{"Polsko: an empty seat still reads Sídlo",
                 "06 Polsko",
                 {{"Nazev", "Nic"}, {"Sidlo", ""}},
                 {{"Lsepar", "Sídlo:  "}}}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return CaseName(info.param.what); });

} // namespace
