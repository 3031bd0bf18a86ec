#pragma once
// What the learner knows: one learner's answers on any number of maps, turned into the chance of
// a right answer to the next question. Pure: no widgets, no database; the database keeps the
// answers and rebuilds the model by recording them again in the order they were given.
//
// Three layers, each on the logit scale (chance = 1 / (1 + e^-logit)):
// - prior knowledge of a map (one value per map) against the difficulty of each region for each
//   kind of question: an Elo pair moved by the first answer to each region and kind, with a step
//   that shrinks as answers accumulate;
// - current knowledge of each region and kind, started from the prior at its first answer and
//   moved by every answer (up by more after a right answer the model did not expect, down by more
//   after a wrong one it did, and up by what being asked and shown the answer teaches), fading
//   with the time since the last answer;
// - guessing: with k names offered a learner who does not know still hits one in k.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <deque>
#include <vector>

struct PracticeAnswer {
    QString map;           // the map's name, e.g. "07 Evropa"
    QString item;          // the region asked: its name from the table, decoded from Windows-1250
    int kind = 0;          // 1 find on the map, 2 name the highlighted region, 3 flag, 4 fact
    int options = 0;       // choices offered; 0 for an open question (a click or a typed name)
    bool right = false;
    qint64 responseMs = 0; // time to answer
    qint64 at = 0;         // when, in ms since the epoch
    QString given;         // the region answered instead, empty when right or skipped
    QString fact;          // which fact a kind-4 question asked (its column), else empty
};

// The model's constants, fitted on simulated learners of their own (bench/practice.cpp names
// the seeds, apart from those it reports on); tests pin behaviour, not these numbers.
struct PracticeParameters {
    // Elo step for the prior layer: a / (1 + b * answers seen so far).
    double learnerStep = 0.139, learnerShrink = 0.05; // prior knowledge of a map
    double itemStep = 0.381, itemShrink = 0.06;        // difficulty of a region for one kind
    // Current knowledge, p the chance of the answer (with fading and guessing), n the answers to
    // the region before this one:
    //   after a right answer logit += rightGain * (1 - p) + rightPractice / (1 + practiceShrink n)
    //   after a wrong one    logit -= wrongLoss * p       - wrongPractice / (1 + practiceShrink n)
    // The practice terms are what being asked teaches (a wrong answer shows the right one), less
    // with every answer; the others are what the answer says about the learner.
    double rightGain = 2.30, wrongLoss = 2.65;
    double rightPractice = -0.343, wrongPractice = 1.21, practiceShrink = 0.06;
    // Fading: of what practice added above the prior for that region, the share
    // 1 - fade * ln(1 + dt / fadeUnit) / (1 + steadying * rights) is left after dt without an
    // answer, never below none (what the learner knew before practice does not fade away).
    // The next answer moves the knowledge from between the faded and the unfaded level, `recall`
    // of the way up: what is recalled after a pause was partly not lost.
    double fade = 0.118, fadeUnitMs = 2'049'000.0, steadying = 1.01;
    double recall = 0.396;
};

// What the model holds about one region for one kind of question.
struct PracticeItemStats {
    int answers = 0;
    int rights = 0;
    qint64 lastAt = 0;  // latest answer's time; 0 when never answered
    bool lastRight = false;
};

class PracticeModel {
public:
    PracticeModel() = default;
    explicit PracticeModel(const PracticeParameters& parameters) : m_parameters(parameters) {}

    void record(const PracticeAnswer& answer);   // learns from one answer
    // the chance that the learner answers this question right at time `at`
    double predict(const QString& map, const QString& item, int kind, int options, qint64 at) const;

    // How many regions the map has: more options than that count as that many. Without it the
    // model counts the regions it has met on the map (asked or given), once it has met two.
    void setItems(const QString& map, int items);
    int items(const QString& map) const;

    // A difficulty known before any answer (logit scale, 0 is an average region), e.g. from the
    // region's area or population (see SizeDifficulties). It serves every kind until that kind's
    // first answer.
    void setPriorDifficulty(const QString& map, const QString& item, double difficulty);

    // The chance of a right open answer, before guessing, at time `at`.
    double knowledge(const QString& map, const QString& item, int kind, qint64 at) const;
    // The learner's prior knowledge of the map (logit scale; 0 before any answer).
    double priorKnowledge(const QString& map) const;
    // The region's difficulty for that kind (logit scale).
    double difficulty(const QString& map, const QString& item, int kind) const;

    PracticeItemStats stats(const QString& map, const QString& item, int kind) const;

    // The regions this learner mixed up with `item` on the map, most often first: those given
    // when `item` was asked, then those that were asked when `item` was given.
    QStringList confusions(const QString& map, const QString& item) const;

    // The last answers on the map, latest first (at most RecentKept of them).
    struct Recent {
        QString item;
        int kind = 0;
        bool right = false;
    };
    static constexpr int RecentKept = 16;
    std::vector<Recent> recent(const QString& map) const;

    const PracticeParameters& parameters() const { return m_parameters; }

private:
    struct ItemKind {
        int kind = 0;
        double difficulty = 0;
        double logit = 0;         // current knowledge just after the last answer
        double prior = 0;         // the knowledge expected before its first answer
        PracticeItemStats stats;
    };
    struct Item {
        double difficulty = 0;        // from the region's facts, then moved by the first answer of each kind
        int firstAnswers = 0;
        std::vector<ItemKind> kinds;  // one or a few: linear search beats a map
        QHash<QString, int> given;    // answered instead of this item, how often
        QHash<QString, int> givenFor; // asked when this item was answered instead, how often
    };
    struct Map {
        double knowledge = 0;         // prior knowledge of the map
        int firstAnswers = 0;         // answers that moved it
        int items = 0;                // set by setItems; 0 when unknown
        QHash<QString, Item> regions;
        std::deque<Recent> recent;
    };

    const ItemKind* find(const Map& map, const QString& item, int kind) const;
    double currentLogit(const ItemKind& state, qint64 at) const;
    int choicesCounted(const Map& map, int options) const;

    PracticeParameters m_parameters;
    QHash<QString, Map> m_maps;
};

// The chance of hitting the right one among `choices` names for a learner whose chance of a right
// open answer is `p`: 1/k + (1 - 1/k) p; `choices` 0 is an open question (no guessing), 1 a sure
// hit.
double WithGuessing(double p, int choices);

// Prior difficulties from a size per region (area or population; larger is easier): the
// standardised logarithm of the size, times -weight. A size that is not positive gets 0.
std::vector<double> SizeDifficulties(const std::vector<double>& sizes, double weight = 0.8);
