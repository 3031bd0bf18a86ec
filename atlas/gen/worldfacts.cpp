#include "worldfacts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace atlas {

QDate referenceDay() { return QDate(2026, 7, 1); }

QStringList currenciesInForce(const std::vector<CurrencySpan>& spans, const QString& countryCode,
                              const QDate& day) {
    QStringList own, others;
    for (const auto& s : spans) {
        if (!s.tender || (s.from.isValid() && s.from > day) || (s.to.isValid() && s.to <= day)) continue;
        if (own.contains(s.code) || others.contains(s.code)) continue;
        (s.code.startsWith(countryCode, Qt::CaseInsensitive) ? own : others) << s.code;
    }
    return own + others;
}

QStringList mainLanguages(std::vector<Language> languages, int max) {
    std::stable_sort(languages.begin(), languages.end(), [](const Language& a, const Language& b) {
        if (a.official != b.official) return a.official;
        return a.share > b.share;
    });
    QStringList out;
    for (const auto& l : languages)
        if (!l.name.isEmpty() && out.size() < max && !out.contains(l.name)) out << l.name;
    return out;
}

std::optional<QString> faithWord(const QString& name, const std::map<QString, Row>& words) {
    const auto it = words.find(name.toLower());
    if (it == words.end()) throw std::runtime_error("nabozenstvi.csv has no word for the faith '" + name.toStdString() + "'");
    const auto cell = it->second.find("cesky");
    if (cell == it->second.end() || cell->second.isEmpty())
        throw std::runtime_error("nabozenstvi.csv has an empty word for '" + name.toStdString() + "'");
    if (cell->second == "-") return std::nullopt;
    return cell->second;
}

std::optional<QString> prevailingFaith(const std::vector<FaithShare>& shares, const std::map<QString, Row>& words) {
    std::optional<QString> best;
    double bestPercent = -1;
    for (const auto& s : shares) {
        const auto word = faithWord(s.name, words);
        if (word && s.percent > bestPercent) {
            bestPercent = s.percent;
            best = word;
        }
    }
    return best;
}

double chosenPopulation(double recent, double estimate) {
    if (recent > 0 && (estimate <= 0 || (recent > estimate / 3 && recent < estimate * 3))) return recent;
    return std::max(estimate, 0.0);
}

bool copiedFigure(double perHead, const std::vector<double>& related) {
    return perHead > 0 && std::any_of(related.begin(), related.end(),
                                      [&](double r) { return r > 0 && std::abs(perHead / r - 1) < 0.001; });
}

void CountryNames::addCommon(const QString& name, const QString& code) { common_.emplace(nameKey(name), code); }
void CountryNames::addOther(const QString& name, const QString& code) { other_.emplace(nameKey(name), code); }
void CountryNames::addOtherList(const QString& name, const QString& code) { list_.emplace(nameKey(name), code); }

QString CountryNames::codeOf(const QString& name, bool* common) const {
    const QString key = nameKey(name);
    if (common) *common = common_.count(key) > 0;
    for (const auto* names : {&common_, &other_, &list_}) {
        const auto it = names->find(key);
        if (it != names->end()) return it->second;
    }
    return {};
}

}  // namespace atlas
