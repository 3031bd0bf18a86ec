#include "quiz/questions.h"

#include "data/rules.h"
#include "paint/records.h"
#include "platform/text.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

const std::string& NameOf(const QuizMap& map, int record)
{
    static const std::string none;
    const QuizRegion* r = map.region(record);
    return r ? r->name : none;
}

// How a question names a region of the family: "Které území", "Který kraj", ...
QString WhichRegion(const CardFamily& family)
{
    if (family.Cesko03)
        return Text("Který kraj");
    if (family.Cesko04 || family.Slovensko)
        return Text("Který okres");
    if (family.Polsko)
        return Text("Které vojvodství");
    return Text("Které území");
}

// The value of one column for every record (placeholder applied), and the regions that carry a
// value no other record carries.
struct Column {
    std::vector<std::string> columns; // one or more columns read as one (a district's codes)
    std::string placeholder;
    const char* question; // %1: the value
};

std::vector<Column> FactColumns(const CardFamily& family)
{
    if (family.Cesko04)
        return {{{"MPZ"}, "MPZ", "%2 má poznávací značku %1?"}};
    if (family.Slovensko)
        return {{{"SPZ", "SPZ1", "SPZ2"}, "MPZ", "%2 má evidenční číslo %1?"}};
    if (family.Cesko03)
        return {{{"RZ"}, "MPZ", "%2 má registrační značku %1?"}};
    if (family.Polsko)
        return {{{"RZ"}, "MPZ", "%2 má registrační značku %1?"}, {{"Sidlo"}, "", "%2 má sídlo %1?"}};
    if (family.any())
        return {};
    return {{{"Mena"}, "MENA", "Kde se platí měnou %1?"},
            {{"Net"}, "NET", "%2 má internetovou doménu %1?"},
            {{"Telefon"}, "", "%2 má telefonní předvolbu +%1?"},
            {{"MPZ"}, "MPZ", "%2 má mezinárodní poznávací značku %1?"},
            {{"Mistne"}, "SVOJE", "%2 se místně nazývá %1?"}};
}

} // namespace

std::vector<int> RandomPick(std::vector<int> candidates, std::size_t count, std::mt19937& random)
{
    std::shuffle(candidates.begin(), candidates.end(), random);
    if (count > 0 && count < candidates.size())
        candidates.resize(count);
    return candidates;
}

std::vector<int> NameChoices(const QuizMap& map, int answer, std::mt19937& random)
{
    std::set<std::string> names{NameOf(map, answer)};
    std::vector<int> chosen;
    const auto take = [&](const std::vector<int>& from) {
        for (const int r : from) {
            if (chosen.size() == 3)
                return;
            if (names.insert(NameOf(map, r)).second)
                chosen.push_back(r);
        }
    };
    std::vector<int> neighbours;
    for (const int r : map.neighbours(answer))
        if (map.region(r))
            neighbours.push_back(r);
    take(RandomPick(neighbours, 0, random));
    std::vector<int> others;
    for (const QuizRegion& r : map.regions())
        if (r.record != answer && !map.neighbours(answer).count(r.record))
            others.push_back(r.record);
    take(RandomPick(others, 0, random));
    chosen.push_back(answer);
    return RandomPick(chosen, 0, random);
}

std::vector<FactQuestion> UniqueFactQuestions(const QuizMap& map, RecordCursor& records, const CardFamily& family)
{
    KeptCursor kept(records);
    const int count = std::max(records.count(), 0);
    const QString which = WhichRegion(family);
    std::vector<FactQuestion> out;

    for (const Column& column : FactColumns(family)) {
        // Every value of the table, with the records that carry it.
        std::map<std::string, std::set<int>> carriers;
        for (int k = 1; k <= count; ++k) {
            records.current() = k;
            for (const std::string& name : column.columns) {
                const std::string value = column.placeholder.empty()
                                              ? records.field(name)
                                              : WithoutPlaceholder(records.field(name), column.placeholder);
                if (!value.empty())
                    carriers[value].insert(k);
            }
        }
        for (const auto& [value, holders] : carriers) {
            if (holders.size() != 1)
                continue;
            const int record = *holders.begin();
            const QuizRegion* region = map.region(record);
            // A local name that is the name asked about gives the answer away.
            if (!region || (column.columns.front() == "Mistne" && value == region->name))
                continue;
            QString text = Text(column.question);
            text.replace(QStringLiteral("%2"), which).replace(QStringLiteral("%1"), FromCp1250(value));
            out.push_back({text, record, column.columns.front()});
        }
    }

    if (family.Cesko04 || family.Slovensko) {
        // The most populous district of each region, when no other district of it has as many.
        std::map<std::string, std::vector<std::pair<double, int>>> byRegion;
        for (const QuizRegion& r : map.regions()) {
            records.current() = r.record;
            const std::string kraj = WithoutPlaceholder(records.field("Kraj"), "VCETNE");
            const double people = records.real("Obyvatel");
            if (!kraj.empty() && people > 0)
                byRegion[kraj].push_back({people, r.record});
        }
        for (auto& [kraj, districts] : byRegion) {
            if (districts.size() < 2)
                continue;
            std::sort(districts.begin(), districts.end(), std::greater<>());
            if (districts[0].first == districts[1].first)
                continue;
            out.push_back({Text("Okres s nejvíce obyvateli: ") + FromCp1250(kraj), districts[0].second, "Kraj"});
        }
    }
    return out;
}

std::optional<QuizQuestion> ComparisonQuestion(const QuizMap& map, RecordCursor& records, bool population,
                                               std::vector<int>& used, std::mt19937& random)
{
    KeptCursor kept(records);
    const char* column = population ? "Obyvatel" : "Rozloha";
    std::vector<std::pair<int, double>> known;
    for (const QuizRegion& r : map.regions()) {
        if (std::find(used.begin(), used.end(), r.record) != used.end())
            continue;
        records.current() = r.record;
        const double value = records.real(column);
        if (value > 0)
            known.push_back({r.record, value});
    }
    std::shuffle(known.begin(), known.end(), random);
    for (std::size_t i = 0; i < known.size(); ++i)
        for (std::size_t j = i + 1; j < known.size(); ++j) {
            if (known[i].second == known[j].second || NameOf(map, known[i].first) == NameOf(map, known[j].first))
                continue;
            const bool firstLarger = known[i].second > known[j].second;
            QuizQuestion q;
            q.text = population ? Text("Které z těchto dvou má víc obyvatel?") : Text("Které z těchto dvou je větší?");
            q.answer = firstLarger ? known[i].first : known[j].first;
            q.other = firstLarger ? known[j].first : known[i].first;
            used.push_back(q.answer);
            used.push_back(q.other);
            return q;
        }
    return std::nullopt;
}

std::vector<int> RegionsWithFlag(const QuizMap& map, const QString& programFolder, const QString& mapBase,
                                 const CardFamily& family)
{
    std::vector<int> out;
    for (const QuizRegion& r : map.regions()) {
        const QString path = FlagPath(programFolder, mapBase, r.name, family);
        if (!path.isEmpty() && QFileInfo(path).isFile())
            out.push_back(r.record);
    }
    return out;
}

std::vector<QuizQuestion> BuildRound(QuizKind kind, const QuizMap& map, RecordCursor& records,
                                     const QString& programFolder, const QString& mapBase, bool all,
                                     std::mt19937& random)
{
    const CardFamily family = CardFamilyOf(mapBase);
    const std::size_t size = all ? 0 : RoundSize;
    std::vector<QuizQuestion> round;
    const auto regionsOf = [&map](const std::vector<int>& only) {
        std::vector<int> out;
        for (const QuizRegion& r : map.regions())
            if (only.empty() || std::find(only.begin(), only.end(), r.record) != only.end())
                out.push_back(r.record);
        return out;
    };

    switch (kind) {
    case QuizKind::FindOnMap:
    case QuizKind::RecogniseRegion:
        for (const int record : RandomPick(regionsOf({}), size, random)) {
            QuizQuestion q;
            q.answer = record;
            if (kind == QuizKind::FindOnMap) {
                q.text = Text("Najdi: ") + FromCp1250(NameOf(map, record));
            } else {
                q.text = Text("Které území je vyznačeno žlutě?");
                q.choices = NameChoices(map, record, random);
            }
            round.push_back(std::move(q));
        }
        break;
    case QuizKind::RecogniseFlag: {
        const std::vector<int> flagged = RegionsWithFlag(map, programFolder, mapBase, family);
        if (flagged.empty())
            break;
        for (const int record : RandomPick(flagged, size, random)) {
            QuizQuestion q;
            q.answer = record;
            q.text = Text("Najdi na mapě, čí je tato vlajka.");
            q.flag = FlagPath(programFolder, mapBase, NameOf(map, record), family);
            round.push_back(std::move(q));
        }
        break;
    }
    case QuizKind::Facts: {
        std::vector<FactQuestion> facts = UniqueFactQuestions(map, records, family);
        std::shuffle(facts.begin(), facts.end(), random);
        // Every fifth question or so compares two regions, where the table gives areas or
        // inhabitants; they are chosen first, so that a small map still has some.
        const std::size_t comparisons = all ? facts.size() / 4 : RoundSize / 5;
        std::vector<int> used;
        for (std::size_t i = 0; i < comparisons; ++i) {
            std::optional<QuizQuestion> q = ComparisonQuestion(map, records, i % 2 == 1, used, random);
            if (!q)
                q = ComparisonQuestion(map, records, i % 2 == 0, used, random);
            if (!q)
                break;
            round.push_back(std::move(*q));
        }
        const std::size_t wanted = all ? facts.size() + round.size() : RoundSize;
        for (const FactQuestion& f : facts) {
            if (round.size() >= wanted)
                break;
            if (std::find(used.begin(), used.end(), f.answer) != used.end())
                continue;
            used.push_back(f.answer);
            QuizQuestion q;
            q.text = f.text;
            q.answer = f.answer;
            round.push_back(std::move(q));
        }
        std::shuffle(round.begin(), round.end(), random);
        break;
    }
    }
    return round;
}
