#include "families.h"

#include <map>

namespace atlas {
namespace {

struct FamilyWord {
    QString code;
    QString word;
};

// The words the program looks for in the open map's path, each meant for one map code. "01"
// also chooses the caption "První zmínka" of the founding ranking.
const std::vector<FamilyWord>& familyWords() {
    static const std::vector<FamilyWord> words = {
        {"01", "Ostrava"}, {"01", "01"}, {"02", "Moravsko"}, {"03", QString::fromUtf8("03 Česko")},
        {"04", QString::fromUtf8("04 Česko")}, {"05", "Slovensko"}, {"06", "Polsko"}};
    return words;
}

}  // namespace

QStringList familyNameProblems(const QString& map) {
    QStringList problems;
    const QString code = map.left(2);
    for (const auto& w : familyWords()) {
        const bool has = map.contains(w.word);
        if (code == w.code && !has) problems << QString("a map coded %1 lacks the word \"%2\" in its name").arg(code, w.word);
        if (code != w.code && has)
            problems << QString("the word \"%1\" belongs to maps coded %2, not %3").arg(w.word, w.code, code);
    }
    return problems;
}

const std::vector<std::string>& requiredColumns(const QString& map) {
    static const std::map<QString, std::vector<std::string>> byCode = {
        {"01", {"Nazev", "Obvod", "Rozloha", "Obyvatel", "PSC", "Pripojeni"}},
        {"02", {"Nazev", "Okres", "Rozloha", "Obyvatel"}},
        {"03", {"Nazev", "Rozloha", "Obyvatel"}},
        {"04", {"Nazev", "Kraj", "Rozloha", "Obyvatel"}},
        {"05", {"Nazev", "Kraj", "Rozloha", "Obyvatel"}},
        {"06", {"Nazev", "Rozloha", "Obyvatel", "Sidlo", "RZ"}},
    };
    static const std::vector<std::string> none;
    const auto it = byCode.find(map.left(2));
    return it == byCode.end() ? none : it->second;
}

const std::vector<PopulationTable>& populationTables() {
    static const std::vector<PopulationTable> tables = {
        {"01", "cz/ostrava-obvody-population.csv", "population", 282450},
        {"02", "cz/orp-moravia-population.csv", "population", 3629561},
        {"03", "cz/kraje-population.csv", "population_mean"},
        {"04", "cz/okresy-population.csv", "population_mean"},
        {"05", "sk/okresy-population.csv", "population"},
        {"06", "pl/wojewodztwa-population.csv", "population_approx"},
    };
    return tables;
}

}  // namespace atlas
