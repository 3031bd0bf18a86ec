/*
 * Decides which measures a map family can be coloured by and reads one of them for the top-level
 * records of a list of tables. MeasureValues walks table by table and record by record, and
 * PresentValues then strips its result down to bare numbers for classing. The record selected in
 * `records` is shared state: the fields and figures read are those of the latest selectRecord.
 */
#include "thematic/measurevalues.h"

namespace {

// Whether a cell the value needs is empty. The density of the quarter with a fixed area needs
// its population alone.
bool MissingFigure(const Measure& measure, MeasureNumbers& numbers, std::string_view name)
{
    switch (measure.value) {
    case RankValue::FirstColumn:
        return numbers.firstEmpty();
    case RankValue::Density: // first "Rozloha", second "Obyvatel"
        return numbers.secondEmpty() || (!HasFixedArea(measure, name) && numbers.firstEmpty());
    case RankValue::BudgetUsd:
    case RankValue::BudgetCzk:
        return numbers.firstEmpty() || numbers.secondEmpty();
    case RankValue::Phone:
    case RankValue::Domain:
        break;
    }
    // Telephone prefixes and domains leave the switch and count as missing, so they can never
    // yield a number.
    return true;
}

void AddMeasures(std::vector<const Measure*>& out, std::initializer_list<int> tags)
{
    for (const int tag : tags)
        if (const Measure* measure = MeasureForTag(tag))
            out.push_back(measure);
}

} // namespace

std::vector<const Measure*> KartogramMeasures(const FamilyMenus& family)
{
    // The order of these calls is the order of the result, and callers find a measure by its
    // position in it. An unset byOrigin or economic counts as false.
    std::vector<const Measure*> out;
    if (family.rankingsShown) {
        AddMeasures(out, {11, 12, 13});
        if (family.byOrigin.value_or(false))
            AddMeasures(out, {14});
        if (family.economic.value_or(false))
            AddMeasures(out, {15, 16, 17});
    }
    // Every item of "Svět" shows wherever the menu does.
    if (family.worldShown)
        AddMeasures(out, {21, 22, 23, 24, 25, 26, 27});
    return out;
}

std::vector<RegionValue> MeasureValues(RankingRecords& records, const Measure& measure, const QStringList& sources)
{
    if (measure.kind == RankKind::Phone || measure.kind == RankKind::Domain)
        return {};
    std::vector<RegionValue> regions;
    for (int source = 0; source < sources.size(); ++source) {
        const int count = records.useTable(sources[source]);
        // A table without records adds no regions but keeps its place: if source 0 is empty, the
        // regions of the next table still carry source 1.
        if (count < 1)
            continue;
        const bool populationGuard = PopulationGuarded(sources[source]);
        for (int record = 1; record <= count; ++record) {
            records.selectRecord(record);
            if (records.integerField("Patri") != 0)
                continue;
            RegionValue region{source, record, records.textField("Nazev"), std::nullopt};
            // The ranking's exceptions go by the shortened name.
            const std::string name = ShortenedName(region.name);
            MeasureNumbers numbers(records, measure, true);
            // Emptiness is tested first, then the ranking's own exclusions; a region failing
            // either is still added below, without a value, so that it can be shown as having
            // none.
            if (!MissingFigure(measure, numbers, name) && !LeftOutByNumbers(measure, populationGuard, numbers))
                region.value = MeasureNumber(measure, numbers, name);
            regions.push_back(std::move(region));
        }
    }
    return regions;
}

std::vector<double> PresentValues(const std::vector<RegionValue>& regions)
{
    // Positions no longer match `regions` once a value is missing: 5, nothing, 8 becomes 5, 8.
    std::vector<double> values;
    values.reserve(regions.size());
    for (const RegionValue& region : regions)
        if (region.value)
            values.push_back(*region.value);
    return values;
}
