// Practice on simulated learners: how many regions a learner knows after ten days with the
// program's choice of questions against a random order, how well the learner model predicts the
// answers against a plain Elo, and what choosing and recording cost.
//
// The simulator (fixed before the model was tuned; the model was tuned on it, never it on the
// model):
// - 53 regions, as many as the states of "07 Evropa". Region i has a size z_i ~ N(0, 1) (its
//   log-area, standardised; the area handed to the model is exp(12 + 1.5 z_i)) and a hidden
//   difficulty b_i = 0.4 + 1.3 (-0.6 z_i + 0.8 e_i), e_i ~ N(0, 1): larger regions are easier, but
//   only in part. Regions come from std::mt19937 seed 53.
// - 100 learners, learner n with a hidden skill s ~ N(0, 1) from std::mt19937 seed 2024 + n (the
//   same seed drives its answers and the choice of questions).
// - Memory after the Pavlik-Anderson model: every question j asked about a region (a right answer
//   is practice, a wrong one shows the right answer) leaves a trace g_j (1 + (t - t_j) / 1 min)^-a_j
//   with g_j = 1 after a right answer, 1.5 after a wrong one, both times 0.6 when names were
//   offered (recognising teaches less than recalling), and a decay a_j = 0.18 + 0.22 P(t_j): what
//   is asked while already well known fades sooner (the spacing effect). Time t - t_j counts in
//   full for the first hour and at 0.025 of its length after it (time away from practice).
//   P(t) = logistic(s - b_i + 3.0 ln(1 + sum of traces)) is the chance of a right open answer;
//   with k names offered the chance is 1/k + (1 - 1/k) P.
// - Ten daily sessions of 40 questions, one every 12 s, starting at 17:00 of days 0 to 9. A region
//   counts as known when P >= 0.9 at 17:00 of day 10, before any practice that day.
// - Random order: a region drawn uniformly (never the one just asked) as an open question, as the
//   quiz asks. The program's choice: ChooseQuestion with the model and the regions' sizes as prior.
// Seeds: the model's constants (PracticeParameters) and the choice's weights were fitted on 100
// other learners of this same simulator, seeds 1000000 + n, never on the seeds reported here.
// The plain Elo: one skill and one difficulty per region, both moved by 0.4 (right - p) after
// every answer, p = logistic(skill - difficulty), no guessing, no time.
#include "practice/choose.h"
#include "practice/model.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int Regions = 53;
constexpr int Learners = 100;
constexpr int Days = 10;
constexpr int Questions = 40;
constexpr qint64 Minute = 60'000;
constexpr qint64 Day = 24 * 60 * Minute;
constexpr qint64 Start = 17 * 60 * Minute;
constexpr qint64 Pause = 12'000;
const QString MapName = QStringLiteral("07 Evropa");
// Memory of the simulated learners (see above).
constexpr double MemoryWeight = 3.0;
constexpr double DecayBase = 0.18;
constexpr double DecayKnown = 0.22;
constexpr double PsychologicalTime = 0.025;

double Logistic(double x) { return 1.0 / (1.0 + std::exp(-x)); }

struct World {
    std::vector<double> size;       // what the model may know: the area
    std::vector<double> difficulty; // hidden
    QStringList names;
};

World MakeWorld()
{
    World w;
    std::mt19937 random(53);
    std::normal_distribution<double> normal;
    for (int i = 0; i < Regions; ++i) {
        const double z = normal(random);
        const double e = normal(random);
        w.size.push_back(std::exp(12 + 1.5 * z));
        w.difficulty.push_back(0.4 + 1.3 * (-0.6 * z + 0.8 * e));
        w.names << QStringLiteral("R%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    }
    return w;
}

// Time away from practice counts at PsychologicalTime of its length after the first hour.
double Age(qint64 ms)
{
    const double hour = 60.0 * double(Minute);
    return ms <= hour ? double(ms) : hour + PsychologicalTime * (double(ms) - hour);
}

class Learner {
public:
    Learner(const World& world, double skill) : m_world(world), m_skill(skill), m_traces(Regions) {}

    double chance(int region, qint64 at) const
    {
        double sum = 0;
        for (const Trace& t : m_traces[std::size_t(region)])
            sum += t.gain * std::pow(1.0 + Age(at - t.at) / double(Minute), -t.decay);
        return Logistic(m_skill - m_world.difficulty[std::size_t(region)] + MemoryWeight * std::log1p(sum));
    }

    bool answer(int region, int options, qint64 at, std::mt19937& random)
    {
        const double p = chance(region, at);
        const bool right = std::uniform_real_distribution<double>()(random) < WithGuessing(p, options);
        const double gain = (right ? 1.0 : 1.5) * (options > 0 ? 0.6 : 1.0);
        m_traces[std::size_t(region)].push_back(Trace{at, gain, DecayBase + DecayKnown * p});
        return right;
    }

    int known(qint64 at) const
    {
        int n = 0;
        for (int i = 0; i < Regions; ++i)
            n += chance(i, at) >= KnownLevel ? 1 : 0;
        return n;
    }

private:
    struct Trace {
        qint64 at;
        double gain;
        double decay;
    };
    const World& m_world;
    double m_skill;
    std::vector<std::vector<Trace>> m_traces;
};

struct PlainElo {
    double skill = 0;
    std::vector<double> difficulty = std::vector<double>(Regions, 0.0);
    double predict(int region) const { return Logistic(skill - difficulty[std::size_t(region)]); }
    void record(int region, bool right)
    {
        const double surprise = (right ? 1.0 : 0.0) - predict(region);
        skill += 0.4 * surprise;
        difficulty[std::size_t(region)] -= 0.4 * surprise;
    }
};

struct Prediction {
    double p;
    bool right;
};

double Auc(std::vector<Prediction> rows)
{
    std::sort(rows.begin(), rows.end(), [](const Prediction& a, const Prediction& b) { return a.p < b.p; });
    // Mann-Whitney: the ranks of the right answers, ties sharing their mean rank.
    double rankSum = 0, rights = 0;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        while (j < rows.size() && rows[j].p == rows[i].p)
            ++j;
        const double rank = (double(i + 1) + double(j)) / 2.0;
        for (std::size_t k = i; k < j; ++k)
            if (rows[k].right) {
                rankSum += rank;
                ++rights;
            }
        i = j;
    }
    const double wrongs = double(rows.size()) - rights;
    if (rights == 0 || wrongs == 0)
        return 0.5;
    return (rankSum - rights * (rights + 1) / 2.0) / (rights * wrongs);
}

double Rmse(const std::vector<Prediction>& rows)
{
    double sum = 0;
    for (const Prediction& r : rows)
        sum += (r.p - (r.right ? 1.0 : 0.0)) * (r.p - (r.right ? 1.0 : 0.0));
    return rows.empty() ? 0.0 : std::sqrt(sum / double(rows.size()));
}

struct Outcome {
    double knownStart = 0, known = 0, answers = 0, rights = 0;
    std::vector<Prediction> model, elo;
};

// Ten days of one learner per seed, the program choosing or a random order.
// `kind` 1 finds regions on the map (open questions), 2 names a highlighted one among names
// offered (the random order asks it open, as the quiz does).
Outcome Simulate(const World& world, bool programChooses, int kind)
{
    Outcome out;
    std::vector<double> priors = SizeDifficulties(world.size);
    for (int n = 0; n < Learners; ++n) {
        std::mt19937 random(2024 + n);
        const double skill = std::normal_distribution<double>()(random);
        Learner learner(world, skill);
        PracticeModel model;
        model.setItems(MapName, Regions);
        for (int i = 0; i < Regions; ++i)
            model.setPriorDifficulty(MapName, world.names[i], priors[std::size_t(i)]);
        PlainElo elo;
        out.knownStart += learner.known(Start);
        int last = -1;
        for (int day = 0; day < Days; ++day) {
            for (int q = 0; q < Questions; ++q) {
                const qint64 at = day * Day + Start + q * Pause;
                int region = 0, options = 0;
                PracticeQuestion question;
                if (programChooses) {
                    question = ChooseQuestion(model, MapName, kind, world.names, at, random);
                    region = int(world.names.indexOf(question.item));
                    options = question.options;
                } else {
                    do
                        region = int(random() % Regions);
                    while (region == last);
                }
                last = region;
                out.model.push_back({model.predict(MapName, world.names[region], kind, options, at), false});
                out.elo.push_back({elo.predict(region), false});
                const bool right = learner.answer(region, options, at, random);
                out.model.back().right = out.elo.back().right = right;
                PracticeAnswer a;
                a.map = MapName;
                a.item = world.names[region];
                a.kind = kind;
                a.options = options;
                a.right = right;
                a.at = at;
                a.responseMs = 8000;
                if (!right && options > 0) {
                    // A wrong pick among names: one of the others offered.
                    QStringList others = question.choices;
                    others.removeAll(a.item);
                    a.given = others.value(int(random() % std::uint32_t(std::max<qsizetype>(1, others.size()))));
                }
                model.record(a);
                elo.record(region, right);
                out.answers += 1;
                out.rights += right ? 1 : 0;
            }
        }
        out.known += learner.known(Days * Day + Start);
    }
    out.knownStart /= Learners;
    out.known /= Learners;
    return out;
}

void Learning(benchmark::State& state, int kind)
{
    const World world = MakeWorld();
    Outcome program, random;
    for (auto _ : state) {
        program = Simulate(world, true, kind);
        random = Simulate(world, false, kind);
    }
    state.counters["known_at_start"] = program.knownStart;
    state.counters["known_program"] = program.known;
    state.counters["known_random"] = random.known;
    state.counters["known_ratio"] = random.known > 0 ? program.known / random.known : 0.0;
    state.counters["right_share_program"] = program.rights / program.answers;
    state.counters["right_share_random"] = random.rights / random.answers;
    state.counters["auc_model"] = Auc(program.model);
    state.counters["auc_elo"] = Auc(program.elo);
    state.counters["rmse_model"] = Rmse(program.model);
    state.counters["rmse_elo"] = Rmse(program.elo);
    state.counters["auc_model_random_order"] = Auc(random.model);
    state.counters["auc_elo_random_order"] = Auc(random.elo);
    state.counters["rmse_model_random_order"] = Rmse(random.model);
    state.counters["rmse_elo_random_order"] = Rmse(random.elo);
}

// A model that has seen a few answers on most of 600 regions, asked for the next question.
void ChooseAmong600(benchmark::State& state)
{
    QStringList names;
    for (int i = 0; i < 600; ++i)
        names << QStringLiteral("Region %1").arg(i);
    PracticeModel model;
    model.setItems(MapName, 600);
    std::mt19937 random(600);
    qint64 at = Start;
    for (int i = 0; i < 3000; ++i) {
        PracticeAnswer a;
        a.map = MapName;
        a.item = names[int(random() % 500)];
        a.kind = 1;
        a.right = random() % 3 != 0;
        a.at = at += Pause;
        model.record(a);
    }
    for (auto _ : state) {
        PracticeQuestion q = ChooseQuestion(model, MapName, 1, names, at, random);
        benchmark::DoNotOptimize(q);
    }
}

void Record100000(benchmark::State& state)
{
    QStringList names;
    for (int i = 0; i < 600; ++i)
        names << QStringLiteral("Region %1").arg(i);
    std::vector<PracticeAnswer> answers;
    std::mt19937 random(100000);
    for (int i = 0; i < 100000; ++i) {
        PracticeAnswer a;
        a.map = i % 2 ? MapName : QStringLiteral("08 Asie");
        a.item = names[int(random() % 600)];
        a.kind = 1 + int(random() % 2);
        a.options = a.kind == 2 ? 4 : 0;
        a.right = random() % 3 != 0;
        if (!a.right && a.kind == 2)
            a.given = names[int(random() % 600)];
        a.at = Start + qint64(i) * Pause;
        answers.push_back(a);
    }
    for (auto _ : state) {
        PracticeModel model;
        for (const PracticeAnswer& a : answers)
            model.record(a);
        benchmark::DoNotOptimize(model);
    }
}

BENCHMARK_CAPTURE(Learning, find_on_map, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Learning, name_highlighted, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ChooseAmong600)->Unit(benchmark::kMicrosecond);
BENCHMARK(Record100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
