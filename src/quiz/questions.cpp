#include "quiz/questions.h"

#include "data/rules.h"
#include "paint/records.h"
#include "platform/text.h"
#include "quiz/flagpicture.h"

#include <QByteArray>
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
    bool list = false;    // a cell may name several values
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
    return {{{"Mena"}, "MENA", "Kde se platí měnou %1?", true},
            {{"Net"}, "NET", "%2 má internetovou doménu %1?"},
            {{"Telefon"}, "", "%2 má telefonní předvolbu +%1?"},
            {{"MPZ"}, "MPZ", "%2 má mezinárodní poznávací značku %1?"},
            {{"Mistne"}, "SVOJE", "%2 se místně nazývá %1?"}};
}

// Every region that a fact question asks about, once, by one of its questions; about one in
// five asked as the larger of two instead. A comparison's second region is asked about nothing,
// so the round's size is the number of regions the facts ask about, whatever the shuffle.
std::vector<QuizQuestion> AllRegionsFactRound(const QuizMap& map, RecordCursor& records,
                                              const std::vector<FactQuestion>& shuffledFacts, std::mt19937& random)
{
    std::vector<QuizQuestion> round;
    std::set<int> asked;
    std::size_t comparisons = 0;
    for (const FactQuestion& f : shuffledFacts) {
        if (!asked.insert(f.answer).second)
            continue;
        if (comparisons * 5 < round.size()) {
            const bool population = comparisons % 2 == 1;
            std::optional<QuizQuestion> q = ComparisonAbout(map, records, f.answer, population, random);
            if (!q)
                q = ComparisonAbout(map, records, f.answer, !population, random);
            if (q) {
                ++comparisons;
                round.push_back(std::move(*q));
                continue;
            }
        }
        QuizQuestion q;
        q.text = f.text;
        q.answer = f.answer;
        round.push_back(std::move(q));
    }
    std::shuffle(round.begin(), round.end(), random);
    return round;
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

std::vector<std::string> CellValues(const std::string& cell, bool list)
{
    const auto trimmed = [](std::string_view v) {
        const auto first = v.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            return std::string();
        return std::string(v.substr(first, v.find_last_not_of(" \t") - first + 1));
    };
    std::vector<std::string> out;
    const auto add = [&](std::string_view v) {
        if (std::string value = trimmed(v); !value.empty())
            out.push_back(std::move(value));
    };
    if (!list) {
        add(cell);
        return out;
    }
    // Only ", " separates: a name may hold a comma without a space after it, and "CFA/BEAC frank"
    // is one currency.
    std::string_view rest(cell);
    for (std::size_t at = rest.find(", "); at != std::string_view::npos; at = rest.find(", ")) {
        add(rest.substr(0, at));
        rest.remove_prefix(at + 2);
    }
    add(rest);
    return out;
}

bool LocalNameWorthAsking(const std::string& localName, const std::string& czechName, const std::string& englishName)
{
    return !localName.empty() && localName != czechName && localName != englishName;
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
                const std::string cell = column.placeholder.empty()
                                             ? records.field(name)
                                             : WithoutPlaceholder(records.field(name), column.placeholder);
                for (const std::string& value : CellValues(cell, column.list))
                    carriers[value].insert(k);
            }
        }
        for (const auto& [value, holders] : carriers) {
            if (holders.size() != 1)
                continue;
            const int record = *holders.begin();
            const QuizRegion* region = map.region(record);
            if (!region)
                continue;
            if (column.columns.front() == "Mistne") {
                records.current() = record;
                if (!LocalNameWorthAsking(value, region->name, records.field("Anglicky")))
                    continue;
            }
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

std::vector<int> FlagQuestionRegions(const QuizMap& map, const QString& programFolder, const QString& mapBase,
                                     const CardFamily& family)
{
    // Pixels compared, not files: two encodings of one image are one flag to the eye.
    std::map<QByteArray, std::vector<int>> byImage;
    for (const int record : RegionsWithFlag(map, programFolder, mapBase, family)) {
        const QImage flag = FlagSource(FlagPath(programFolder, mapBase, NameOf(map, record), family))
                                .convertToFormat(QImage::Format_ARGB32);
        if (flag.isNull())
            continue; // a file that does not read shows no flag to ask about
        QByteArray key = QByteArray::number(flag.width()) + 'x' + QByteArray::number(flag.height()) + ':';
        for (int y = 0; y < flag.height(); ++y)
            key.append(reinterpret_cast<const char*>(flag.constScanLine(y)), flag.width() * 4);
        byImage[key].push_back(record);
    }
    std::vector<int> out;
    for (const auto& [image, records] : byImage)
        if (records.size() == 1)
            out.push_back(records.front());
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<QuizQuestion> ComparisonAbout(const QuizMap& map, RecordCursor& records, int answer, bool population,
                                            std::mt19937& random)
{
    KeptCursor kept(records);
    const char* column = population ? "Obyvatel" : "Rozloha";
    records.current() = answer;
    const double value = records.real(column);
    if (!(value > 0))
        return std::nullopt;
    std::vector<int> smaller;
    for (const QuizRegion& r : map.regions()) {
        if (r.record == answer || NameOf(map, r.record) == NameOf(map, answer))
            continue;
        records.current() = r.record;
        const double other = records.real(column);
        if (other > 0 && other < value)
            smaller.push_back(r.record);
    }
    if (smaller.empty())
        return std::nullopt;
    QuizQuestion q;
    q.text = population ? Text("Které z těchto dvou má víc obyvatel?") : Text("Které z těchto dvou je větší?");
    q.answer = answer;
    q.other = smaller[std::uniform_int_distribution<std::size_t>(0, smaller.size() - 1)(random)];
    return q;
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
        const std::vector<int> flagged = FlagQuestionRegions(map, programFolder, mapBase, family);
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
        if (all) {
            round = AllRegionsFactRound(map, records, facts, random);
            break;
        }
        // Every fifth question or so compares two regions, where the table gives areas or
        // inhabitants; they are chosen first, so that a small map still has some.
        const std::size_t comparisons = RoundSize / 5;
        std::vector<int> used;
        for (std::size_t i = 0; i < comparisons; ++i) {
            std::optional<QuizQuestion> q = ComparisonQuestion(map, records, i % 2 == 1, used, random);
            if (!q)
                q = ComparisonQuestion(map, records, i % 2 == 0, used, random);
            if (!q)
                break;
            round.push_back(std::move(*q));
        }
        for (const FactQuestion& f : facts) {
            if (round.size() >= RoundSize)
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
