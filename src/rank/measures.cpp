#include "rank/measures.h"

#include "app/families.h"

#include <array>

namespace {

constexpr std::string_view YearCaption = "Vznik státu";
constexpr std::string_view FirstMentionCaption = "První zmínka";
constexpr std::string_view PhoneCaption = "Telefonní předvolby";
constexpr std::string_view DomainCaption = "Internetové koncovky";

// Tags 21 to 27 rank like the tag ten lower; only their sources differ.
constexpr std::array<Measure, 9> Measures{{
    {11, "Pořadí podle rozlohy", "Rozloha", "", RankValue::FirstColumn, RankKind::Numeric, ZeroTest::None, false},
    {12, "Počet obyvatel", "Obyvatel", "", RankValue::FirstColumn, RankKind::Numeric, ZeroTest::None, false},
    {13, "Obyvatel na čtverečný km", "Rozloha", "Obyvatel", RankValue::Density, RankKind::Numeric, ZeroTest::None,
     false},
    {14, YearCaption, "Rok", "", RankValue::FirstColumn, RankKind::Year, ZeroTest::FirstColumn, false},
    {15, "HDP na obyvatele [USD]", "HDP", "", RankValue::FirstColumn, RankKind::Numeric, ZeroTest::FirstColumn,
     false},
    {16, "Státní rozpočet [USD]", "Obyvatel", "HDP", RankValue::BudgetUsd, RankKind::Numeric,
     ZeroTest::SecondColumn, false},
    {17, "Státní rozpočet [CZK]", "Obyvatel", "HDP", RankValue::BudgetCzk, RankKind::Numeric,
     ZeroTest::SecondColumn, false},
    {28, PhoneCaption, "Telefon", "", RankValue::Phone, RankKind::Phone, ZeroTest::FirstColumn, true},
    {29, DomainCaption, "net", "", RankValue::Domain, RankKind::Domain, ZeroTest::None, true},
}};

// One table entry per measure; the world tags 21 to 27 carry their own tag.
constexpr std::array<Measure, 16> ByTag = [] {
    std::array<Measure, 16> out{};
    std::size_t k = 0;
    for (const Measure& m : Measures) {
        out[k++] = m;
        if (m.tag <= 17) {
            Measure world = m;
            world.tag = m.tag + 10;
            out[k++] = world;
        }
    }
    return out;
}();

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

const Measure* MeasureForTag(int tag)
{
    for (const Measure& m : ByTag)
        if (m.tag == tag)
            return &m;
    return nullptr;
}

QString MeasureCaption(const Measure& measure, const QString& openMapBase)
{
    if (measure.kind == RankKind::Year && MapNameContains(openMapBase, QStringLiteral("01")))
        return Utf8(FirstMentionCaption);
    return Utf8(measure.caption);
}

RankKind KindOfCaption(const QString& caption)
{
    if (caption == Utf8(YearCaption) || caption == Utf8(FirstMentionCaption))
        return RankKind::Year;
    if (caption == Utf8(PhoneCaption))
        return RankKind::Phone;
    if (caption == Utf8(DomainCaption))
        return RankKind::Domain;
    return RankKind::Numeric;
}
