/*
 * Reduces the model's answers to what a map or list can show. RegionKnowledge gives one chance per
 * region, KnownRegions counts those that reach KnownLevel, and KnowledgeStep sorts a chance into a
 * step that then picks a name and a colour. No state is kept here. An empty optional means "never
 * asked" throughout, so a caller must pass it on rather than turn it into step 0.
 */
#include "practice/known.h"

#include "practice/choose.h"

namespace {

// Where each step above the first begins; the last is KnownLevel.
constexpr std::array<double, KnowledgeSteps - 1> StepFrom{0.3, 0.5, 0.7, KnownLevel};

// The lowest byte is red: 0x3030D8 has red 0xD8, green 0x30 and blue 0x30.
constexpr std::array<TColor, KnowledgeSteps> StepColours{
    0x3030D8, // red
    0x2090F0, // orange
    0x30DCF0, // yellow
    0x60D090, // light green
    0x30A030, // green
};
constexpr TColor UntestedColour = 0xF0D8B8; // pale blue

} // namespace

std::optional<double> RegionKnowledge(const PracticeModel& model, const QString& map, const QString& item, qint64 at)
{
    double sum = 0;
    int kinds = 0;
    for (int kind = 1; kind <= 4; ++kind)
        if (model.stats(map, item, kind).answers > 0) {
            // Kinds without answers stay out, since the model would return its prior estimate for
            // them. With 0.9 for kind 1, 0.5 for kind 2 and no others asked, the result is 0.7.
            sum += model.knowledge(map, item, kind, at);
            ++kinds;
        }
    if (kinds == 0)
        return std::nullopt;
    return sum / kinds;
}

int KnownRegions(const PracticeModel& model, const QString& map, const QStringList& items, qint64 at)
{
    int known = 0;
    for (const QString& item : items)
        if (const std::optional<double> p = RegionKnowledge(model, map, item, at); p && *p >= KnownLevel)
            ++known;
    return known;
}

int KnowledgeStep(double p)
{
    int step = 0;
    // A chance on a boundary belongs to the upper step: 0.5 passes 0.3 and 0.5, stops at 0.7 and
    // gives step 2.
    while (step < KnowledgeSteps - 1 && p >= StepFrom[static_cast<std::size_t>(step)])
        ++step;
    return step;
}

QString KnowledgeStepName(std::optional<int> step)
{
    static const std::array<const char*, KnowledgeSteps> names{"neznám", "spíš neznám", "napůl", "skoro umím", "umím"};
    if (!step || *step < 0 || *step >= KnowledgeSteps)
        return QStringLiteral("nezkoušeno");
    return QString::fromUtf8(names[static_cast<std::size_t>(*step)]);
}

TColor KnowledgeColour(std::optional<int> step)
{
    if (!step || *step < 0 || *step >= KnowledgeSteps)
        return UntestedColour;
    return StepColours[static_cast<std::size_t>(*step)];
}
