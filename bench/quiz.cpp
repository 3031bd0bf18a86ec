// The quiz on the largest shipped map (by pixels): what building a round costs, from the map as
// opened to the questions (its areas numbered, the neighbours found, the facts' questions with
// one answer, the names offered beside each region); and what answering a question with a press
// costs next to a plain press that paints a region.
#include "shippedmaps.h"
#include "app/form1.h"
#include "paint/records.h"
#include "quiz/questions.h"
#include "quiz/quizmap.h"
#include "quiz/session.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <random>

namespace {

std::unique_ptr<TForm1> OpenLargest()
{
    auto form = std::make_unique<TForm1>(AtlasFolder);
    const QString name = LargestMap();
    for (QAction* a : form->Mapy1->actions())
        if (a->text() == name)
            form->Mapy1Click(a);
    return form;
}

void BuildARound(benchmark::State& state, QuizKind kind)
{
    std::unique_ptr<TForm1> form = OpenLargest();
    FormRecordCursor records(*form);
    const Bitmap asOpened = Bitmap::load(form->MapBase + QStringLiteral(".bmp"));
    std::mt19937 random(1);
    std::size_t questions = 0;
    for (auto _ : state) {
        const QuizMap map(asOpened, records);
        questions = BuildRound(kind, map, records, form->ProgramFolder(), form->MapBase, false, random).size();
        benchmark::DoNotOptimize(questions);
    }
    if (questions == 0)
        state.SkipWithError("no questions");
    state.counters["questions"] = double(questions);
}

// A press that answers the question asked, through the main window's press handler; a new
// round starts (untimed) when one ends.
void AnswerAQuestion(benchmark::State& state)
{
    std::unique_ptr<TForm1> form = OpenLargest();
    form->QuizRandom.seed(1);
    form->Najdinamap1->trigger();
    for (auto _ : state) {
        state.PauseTiming();
        QuizSession* quiz = form->Quiz();
        if (!quiz || quiz->summaryShown()) {
            form->Ukonitkvz1->trigger();
            form->Najdinamap1->trigger();
            quiz = form->Quiz();
        }
        const QPoint seed = quiz->map().region(quiz->question()->answer)->seed;
        const int right = quiz->rightAnswers();
        state.ResumeTiming();
        form->Image1MouseDown(Qt::LeftButton, seed.x(), seed.y());
        state.PauseTiming();
        if (quiz->rightAnswers() != right + 1)
            state.SkipWithError("the press did not answer");
        state.ResumeTiming();
    }
    form->Ukonitkvz1->trigger();
}

// The same map's plain press on an unpainted region; the press back that clears it is not timed.
void PlainPress(benchmark::State& state)
{
    std::unique_ptr<TForm1> form = OpenLargest();
    FormRecordCursor records(*form);
    const QuizMap map(form->MapBitmap(), records);
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QPoint seed = map.regions()[next++ % map.regions().size()].seed;
        state.ResumeTiming();
        form->Image1MouseDown(Qt::LeftButton, seed.x(), seed.y());
        state.PauseTiming();
        form->Image1MouseDown(Qt::LeftButton, seed.x(), seed.y());
        state.ResumeTiming();
    }
}

// Opening the menu "Kvíz" again and again on the same map: what it offers was worked out at the
// first opening (not timed) and is only checked against the map's files after it.
void OpenTheQuizMenu(benchmark::State& state)
{
    std::unique_ptr<TForm1> form = OpenLargest();
    emit form->Kvz1->aboutToShow();
    for (auto _ : state)
        emit form->Kvz1->aboutToShow();
    state.counters["flags"] = form->Poznejvlajku1->isEnabled();
    state.counters["facts"] = form->Otzkyzdaj1->isEnabled();
}

BENCHMARK_CAPTURE(BuildARound, find_on_map, QuizKind::FindOnMap)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildARound, recognise_region_with_neighbours, QuizKind::RecogniseRegion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildARound, facts, QuizKind::Facts)->Unit(benchmark::kMillisecond);
BENCHMARK(AnswerAQuestion)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainPress)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenTheQuizMenu)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Rounds end with a best result: it goes to a folder of the benchmark's own.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
