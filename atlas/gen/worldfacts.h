#pragma once
// How the world maps choose a fact where their sources offer several or mix kinds: the
// currencies in force on the atlas's reference day, the languages a state is known by, its
// prevailing faith, which population figure to trust, whether a GDP figure is the territory's
// own, and which country a name of the country-json lists means.
#include "facts.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace atlas {

// The day the world maps describe. Changes of currency announced before CLDR 48 was cut (the
// euro in Bulgaria, the Caribbean guilder) are in force by then.
QDate referenceDay();

struct CurrencySpan {
    QString code;        // ISO 4217
    QDate from, to;      // invalid when open
    bool tender = true;  // false for CLDR's "_tender": "false"
};
// The currencies in force on the day, in CLDR's order (the primary one first), except that the
// country's own currency (an ISO code beginning with its two-letter country code) leads.
QStringList currenciesInForce(const std::vector<CurrencySpan>& spans, const QString& countryCode,
                              const QDate& day);

struct Language {
    QString name;          // Czech; empty when no Czech name is known
    double share = 0;      // per cent of the population that speaks it
    bool official = false; // official or de facto official in the whole country
};
// Official languages first, each group by share of speakers; languages without a Czech name
// are left out; at most `max`.
QStringList mainLanguages(std::vector<Language> languages, int max = 3);

struct FaithShare {
    QString name;  // as the source writes it
    double percent = 0;
};
// The prevailing faith in Czech: the largest share among the named faiths. The word table
// (foreign name -> "cesky") has every name the sources use; "-" marks a name that is no faith
// ("other", "unanswered"), which is passed over. A name the table lacks throws, naming it, so
// a faith is never passed over unseen.
std::optional<QString> prevailingFaith(const std::vector<FaithShare>& shares, const std::map<QString, Row>& words);
// The Czech word for one faith name of the table, with the same rules.
std::optional<QString> faithWord(const QString& name, const std::map<QString, Row>& words);

// The recent official figure unless it is missing or off the estimate by more than a factor of
// three (a figure given in thousands); the estimate then. 0 when neither is known.
double chosenPopulation(double recent, double estimate);

// Whether a GDP per inhabitant is another country's figure copied (its sovereign's or a
// neighbour's): equal to within 0.1 %.
bool copiedFigure(double perHead, const std::vector<double>& related);

// Names of countries as the country-json lists write them ("Turkey", "Holy See (Vatican City
// State)", "Fiji Islands") mapped to the country list's codes. Spelling, case, accents and
// punctuation do not matter.
class CountryNames {
public:
    // Common names win over official names and alternative spellings, which win over the
    // codes of another list (name -> code of `byOtherCode`).
    void addCommon(const QString& name, const QString& code);
    void addOther(const QString& name, const QString& code);
    void addOtherList(const QString& name, const QString& code);
    // The code, or empty; `common` tells whether the name is the country's common name.
    QString codeOf(const QString& name, bool* common = nullptr) const;

private:
    std::map<QString, QString> common_, other_, list_;
};

}  // namespace atlas
