#include "rank/collect.h"

#include "app/families.h"
#include "app/form1.h"
#include "data/rules.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/regional.h"
#include "platform/text.h"

#include <QCollator>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr std::size_t MaxTextLength = 255;

std::string Cut(std::string text)
{
    if (text.size() > MaxTextLength)
        text.resize(MaxTextLength);
    return text;
}

std::string Cp1250(const char* utf8)
{
    return ToCp1250(QString::fromUtf8(utf8));
}

// Names already listed, compared as the user's locale compares them ignoring case. Sort keys
// keep the lookups logarithmic: a world domain ranking meets thousands of names.
class NameSet {
public:
    NameSet() : m_collator(RegionalLocale()) { m_collator.setCaseSensitivity(Qt::CaseInsensitive); }
    bool contains(const std::string& name) const { return m_keys.count(key(name)) > 0; }
    void add(const std::string& name) { m_keys.insert(key(name)); }

private:
    QCollatorSortKey key(const std::string& name) const { return m_collator.sortKey(FromCp1250(name)); }
    QCollator m_collator;
    std::set<QCollatorSortKey> m_keys;
};

const std::string& Normandy()
{
    static const std::string name = "Normandy";
    return name;
}

const std::string& SlezskaOstrava()
{
    static const std::string name = Cp1250("Slezská Ostrava");
    return name;
}

constexpr double OstravaArea = 41.4;    // km² of the quarter, whatever its table says
constexpr double UsdPerBudgetUnit = 3.756;
constexpr double CzkPerUsd = 17.5;

} // namespace

int FormRecords::useTable(const QString& base)
{
    m_form.MapBase = base;
    return m_form.CSV_Pocet();
}

void FormRecords::selectRecord(int record)
{
    m_form.CurrentRecord = record;
}

int FormRecords::integerField(std::string_view column)
{
    return m_form.CSV_Int(column);
}

double FormRecords::realField(std::string_view column)
{
    return m_form.CSV_Float(column);
}

std::string FormRecords::textField(std::string_view column)
{
    return m_form.CSV_Pole(column);
}

bool IsWorldTableName(const QString& csvName)
{
    // Two decimal digits: the menus read a map code with hexadecimal prefixes and signs too
    // ("$9", "xF"), but a world table is named by a number written out.
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (csvName.size() < 2 || !digit(csvName[0]) || !digit(csvName[1]))
        return false;
    return csvName.left(2).toInt() >= 7;
}

QStringList WorldSources(const QString& programFolder, const QStringList& csvNames)
{
    QStringList bases;
    for (const QString& name : csvNames)
        if (IsWorldTableName(name))
            bases << programFolder + name.chopped(4);
    std::stable_sort(bases.begin(), bases.end(),
                     [](const QString& a, const QString& b) { return CompareText(a, b) < 0; });
    return bases;
}

QStringList RankingSources(const Measure& measure, const QString& openMapBase, const QString& programFolder)
{
    if (!IsWorldTag(measure.tag))
        return {openMapBase};
    return WorldSources(programFolder, ListEntries(programFolder, QStringLiteral("*.csv")));
}

std::string ShortenedName(std::string_view name)
{
    static const std::string emirates = Cp1250("Spojené arabské emiráty");
    static const std::string saoTome = Cp1250("Svatý Tomáš a Princův ostrov");
    static const std::string emiratesShort = "SAE";
    static const std::string saoTomeShort = Cp1250("Svatý Tomáš");
    if (name == emirates)
        return emiratesShort;
    if (name == saoTome)
        return saoTomeShort;
    return std::string(name);
}

const std::vector<std::pair<std::string, std::string>>& NormandyDomains()
{
    static const std::vector<std::pair<std::string, std::string>> pairs = {
        {"Jersey", ".je"},
        {"Guernsey", ".gg"},
        {"NDR", ".dd"},
        {Cp1250("Československo"), ".cs"},
        {"Ocussi (Timor)", ".tp"},
        {Cp1250("Řecko"), ".el"},
        {Cp1250("Evropská unie"), ".ey"},
        {"Rusko", ".rf"},
    };
    return pairs;
}

std::optional<double> DerivedNumber(RankValue value, double first, double second, bool fixedOstravaArea)
{
    double number = 0;
    switch (value) {
    case RankValue::FirstColumn:
        number = first;
        break;
    case RankValue::Density: // first "Rozloha", second "Obyvatel"
        number = second / (fixedOstravaArea ? OstravaArea : first);
        break;
    case RankValue::BudgetUsd: // first "Obyvatel", second "HDP"
        number = first * second / UsdPerBudgetUnit;
        break;
    case RankValue::BudgetCzk: // the product, then the crowns, then the division, as written
        number = first * second * CzkPerUsd / UsdPerBudgetUnit;
        break;
    case RankValue::Phone:
    case RankValue::Domain:
        return std::nullopt;
    }
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

const MeasureNumbers::Cell& MeasureNumbers::firstCell()
{
    if (!m_first)
        m_first = read(m_measure.firstColumn);
    return *m_first;
}

const MeasureNumbers::Cell& MeasureNumbers::secondCell()
{
    if (!m_second)
        m_second = m_measure.secondColumn.empty() ? Cell{} : read(m_measure.secondColumn);
    return *m_second;
}

MeasureNumbers::Cell MeasureNumbers::read(std::string_view column)
{
    if (!m_tellEmpty)
        return Cell{m_records.realField(column), false};
    const std::string text = m_records.textField(column);
    const bool blank = std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
    return Cell{RealRule(text), blank};
}

bool PopulationGuarded(const QString& source)
{
    return MapNameContains(source, QStringLiteral("01"));
}

bool LeftOutByNumbers(const Measure& measure, bool populationGuard, MeasureNumbers& numbers)
{
    static const std::string population = "Obyvatel";
    if (populationGuard) {
        if (measure.firstColumn == population && !(numbers.first() > 0))
            return true;
        if (measure.secondColumn == population && !(numbers.second() > 0))
            return true;
    }
    if (measure.zeroLeftOut == ZeroTest::FirstColumn && numbers.first() == 0)
        return true;
    if (measure.zeroLeftOut == ZeroTest::SecondColumn && numbers.second() == 0)
        return true;
    return false;
}

bool HasFixedArea(const Measure& measure, std::string_view name)
{
    return measure.value == RankValue::Density && name == SlezskaOstrava();
}

std::optional<double> MeasureNumber(const Measure& measure, MeasureNumbers& numbers, std::string_view name)
{
    const double first = numbers.first();
    const double second = numbers.second();
    return DerivedNumber(measure.value, first, second, HasFixedArea(measure, name));
}

RankingLists CollectRanking(RankingRecords& records, const Measure& measure, const QStringList& sources,
                            char decimalSeparator)
{
    const bool textKind = measure.kind == RankKind::Phone || measure.kind == RankKind::Domain;
    RankingLists lists;
    NameSet listed;
    const auto append = [&](std::string name, std::string value) {
        if (textKind)
            listed.add(name);
        lists.names.push_back(Cut(std::move(name)));
        lists.values.push_back(Cut(std::move(value)));
    };

    for (const QString& source : sources) {
        const int count = records.useTable(source);
        if (count < 1)
            continue;
        const bool populationGuard = PopulationGuarded(source);
        for (int record = 1; record <= count; ++record) {
            records.selectRecord(record);
            if (!measure.everyRecord && records.integerField("Patri") != 0)
                continue;

            MeasureNumbers numbers(records, measure);
            std::string text;
            if (textKind) {
                text = records.textField(measure.firstColumn);
                numbers.knowFirst(RealRule(text));
            }
            if (LeftOutByNumbers(measure, populationGuard, numbers))
                continue;

            std::string name = ShortenedName(Cut(records.textField("Nazev")));
            if (textKind && listed.contains(name))
                continue;

            if (measure.value == RankValue::Domain && name == Normandy()) {
                for (const auto& [pairName, domain] : NormandyDomains())
                    append(pairName, domain);
                continue;
            }

            switch (measure.value) {
            case RankValue::Phone:
                append(std::move(name), "+" + text);
                break;
            case RankValue::Domain:
                append(std::move(name), std::move(text));
                break;
            default:
                if (const std::optional<double> number = MeasureNumber(measure, numbers, name))
                    append(std::move(name), FloatToStr(*number, decimalSeparator));
                break;
            }
        }
    }
    return lists;
}
