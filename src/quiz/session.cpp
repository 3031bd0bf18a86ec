#include "quiz/session.h"

#include "app/families.h"
#include "app/form1.h"
#include "app/mapimage.h"
#include "keys/choicekeys.h"
#include "keys/mapkeyboard.h"
#include "paint/records.h"
#include "paint/snap.h"
#include "platform/placement.h"
#include "platform/text.h"
#include "quiz/quizform.h"

#include <QCheckBox>
#include <QPushButton>
#include <QShortcut>

QuizSession::QuizSession(TForm1& form, QuizKind kind, bool allRegions, std::mt19937& random)
    : m_form(form), m_kind(kind), m_all(allRegions), m_random(random)
{
    // Read first: a map that cannot be read leaves the user's work where it is.
    Bitmap asOpened = Bitmap::load(form.MapBase + QStringLiteral(".bmp"));
    FormRecordCursor records(form);
    KeptCursor kept(records);
    m_map = std::make_unique<QuizMap>(std::move(asOpened), records);

    m_aside = std::make_unique<SetAside>(form);
    try {
        open();
    } catch (...) {
        end(); // a table that fails to read: the user's work comes back at once
        throw;
    }
}

void QuizSession::open()
{
    TForm1& form = m_form;
    m_window = new TQuizForm(&form);
    m_window->Vsechnauzemi1->setChecked(m_all);
    // The window may outlive the quiz by a moment (it is deleted later): its controls reach the
    // quiz only while it runs.
    const QPointer<QuizSession> self(this);
    m_window->onChoice = [self](int i) {
        if (self)
            self->choose(i);
    };
    m_window->onSkip = [self] {
        if (self)
            self->skip();
    };
    m_window->onNext = [self] {
        if (self)
            self->goOn();
    };
    m_window->onAgain = [self] {
        if (self)
            self->again();
    };
    m_window->onEnd = [self] {
        if (self)
            emit self->endRequested();
    };
    m_window->onAllRegions = [self](bool all) {
        if (self && !self->m_ended) {
            self->m_all = all;
            emit self->allRegionsChanged(all);
            self->startRound();
        }
    };
    m_window->onMissClicked = [self](int row) {
        if (self)
            self->showMiss(row);
    };
    // Answered on the map by keyboard: the quiz window's arrows move the map's focus.
    m_window->onMapKey = [self](QKeyEvent* key) {
        return self && !self->m_ended && self->m_form.MapKeys()->takeKey(key);
    };
    // The window's keys work while the map has the focus too (a press there moves it): the main
    // window holds them, and the quiz window, kept above it, shares them.
    const auto forward = [this](const QKeySequence& key, auto button) {
        auto* shortcut = new QShortcut(key, &m_form);
        connect(shortcut, &QShortcut::activated, this, [this, button] {
            QPushButton* b = button();
            if (b && b->isVisible() && b->isEnabled())
                b->click();
        });
        m_keys.emplace_back(shortcut);
    };
    for (int i = 0; i < ChoiceKeyCount; ++i)
        forward(QKeySequence(Qt::Key_1 + i), [this, i]() -> QPushButton* {
            return m_window && i < static_cast<int>(m_window->Volby.size()) ? m_window->Volby[static_cast<std::size_t>(i)]
                                                                           : nullptr;
        });
    for (const int key : {Qt::Key_Return, Qt::Key_Enter})
        forward(QKeySequence(key), [this] { return m_window ? m_window->goOn() : nullptr; });

    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, [this] {
        if (m_window && !m_summary)
            m_window->showTime(QuizTime(m_clock.elapsed()));
    });
    startRound();
    // Beside the main window where the screen has room, else over a corner of the map: never
    // off the screen, where the quiz could be neither played nor ended.
    m_window->adjustSize();
    const QRect visible = form.VisibleMap();
    const QRect map(form.Image1()->mapToGlobal(visible.topLeft()), visible.size());
    m_window->move(PlaceBeside(OuterGeometry(form), map, OuterGeometry(*m_window).size(), form.ScreenArea()));
    m_window->show();
}

QuizSession::~QuizSession()
{
    end();
}

void QuizSession::end()
{
    if (m_ended)
        return;
    m_ended = true;
    m_tick.stop();
    for (const QPointer<QShortcut>& key : m_keys)
        delete key.data();
    m_keys.clear();
    if (m_window) {
        m_window->hide();
        m_window->deleteLater();
    }
    // The map, the colour, the record and the windows come back as they were.
    m_aside.reset();
}

const QuizQuestion* QuizSession::question() const
{
    return m_index < m_questions.size() ? &m_questions[m_index] : nullptr;
}

void QuizSession::startRound()
{
    FormRecordCursor records(m_form);
    KeptCursor kept(records);
    m_questions = BuildRound(m_kind, *m_map, records, m_form.ProgramFolder(), m_form.MapBase, m_all, m_random);
    // A picture of its own: the map as opened, which every press marks for a moment, is then
    // never shared, so that no press copies it.
    m_form.Image1()->setBitmap(Bitmap(m_map->asOpened().image().copy()));
    m_index = 0;
    m_right = 0;
    m_answers = 0;
    m_misses.clear();
    m_base.clear();
    m_asked.clear();
    m_summary = false;
    m_clock.start();
    m_tick.start();
    if (m_window)
        m_window->showTime(QuizTime(0));
    if (m_questions.empty()) {
        finishRound();
        return;
    }
    ask();
}

void QuizSession::ask()
{
    const QuizQuestion& q = m_questions[m_index];
    m_tries = 0;
    m_revealed = false;
    QStringList names;
    for (const int r : q.choices)
        if (const QuizRegion* region = m_map->region(r))
            names << FromCp1250(region->name);
    if (m_kind == QuizKind::RecogniseRegion || q.other != 0) {
        m_asked.insert(q.answer);
        if (q.other != 0)
            m_asked.insert(q.other);
        for (const int r : m_asked)
            paint(r, Asked);
    }
    if (m_window)
        m_window->showQuestion(q.text, names, q.flag);
    updateProgress();
}

void QuizSession::next()
{
    const std::set<int> shown = m_asked;
    const int answer = m_questions[m_index].answer;
    m_asked.clear();
    m_revealed = false;
    for (const int r : shown)
        paint(r, settled(r));
    paint(answer, settled(answer));
    ++m_index;
    if (m_index >= m_questions.size()) {
        finishRound();
        return;
    }
    ask();
}

void QuizSession::finishRound()
{
    m_summary = true;
    m_tick.stop();
    m_roundMs = m_clock.elapsed();
    const int asked = static_cast<int>(m_questions.size());
    QString best;
    if (asked > 0) {
        // A round skipped through without a single answer is no result to beat; the best one kept
        // before still shows.
        const QString mapName = MapNameOf(m_form.MapBase);
        const std::optional<QuizResult> kept =
            m_answers > 0 ? KeepBestResult(mapName, static_cast<int>(m_kind), {m_right, asked, m_roundMs})
                          : BestResult(mapName, static_cast<int>(m_kind), asked);
        if (kept)
            best = QStringLiteral("Nejlepší: %1 / %2 za %3").arg(kept->right).arg(kept->asked).arg(QuizTime(kept->ms));
    }
    QStringList missed;
    for (const int r : m_misses)
        if (const QuizRegion* region = m_map->region(r))
            missed << FromCp1250(region->name);
    const QString result = asked == 0 ? QStringLiteral("Na této mapě není na co se ptát.")
                                      : QStringLiteral("Správně: %1 / %2 za %3").arg(m_right).arg(asked).arg(QuizTime(m_roundMs));
    if (m_window) {
        m_window->showTime(QuizTime(m_roundMs));
        m_window->showSummary(result, best, missed);
    }
    updateProgress();
}

void QuizSession::verdict(bool right)
{
    if (m_window)
        m_window->showVerdict(right);
}

void QuizSession::updateProgress()
{
    if (!m_window)
        return;
    const int count = static_cast<int>(m_questions.size());
    m_window->showProgress(std::min(static_cast<int>(m_index) + 1, count), count, m_right);
}

bool QuizSession::sameName(int a, int b) const
{
    const QuizRegion* ra = m_map->region(a);
    const QuizRegion* rb = m_map->region(b);
    return ra && rb && ra->name == rb->name;
}

void QuizSession::press(int x, int y)
{
    pressAt(QPoint(BitmapCoordinate(x, m_form.ZoomX), BitmapCoordinate(y, m_form.ZoomY)));
}

void QuizSession::pressAt(QPoint at)
{
    if (m_ended || m_summary || (m_kind == QuizKind::RecogniseRegion && !m_revealed))
        return; // names are chosen with the buttons; the answer shown goes on by a press too
    FormRecordCursor records(m_form);
    const int region = m_map->regionAt(records, at);
    if (region != 0)
        answerByPress(region);
}

void QuizSession::answerByPress(int region)
{
    const QuizQuestion& q = m_questions[m_index];
    if (m_revealed) {
        // The answer shown in red: a press on it goes on.
        if (sameName(region, q.answer))
            next();
        return;
    }
    if (q.other != 0) {
        // One of the two offered, and one try.
        if (region != q.answer && region != q.other)
            return;
        ++m_answers;
        if (region == q.answer) {
            ++m_right;
            verdict(true);
            next();
            return;
        }
        verdict(false);
        reveal();
        return;
    }
    ++m_answers;
    if (sameName(region, q.answer)) {
        ++m_right;
        m_base[region] = Right;
        verdict(true);
        next();
        return;
    }
    verdict(false);
    ++m_tries;
    flash(region, Wrong, WrongShownMs);
    if (m_tries >= TriesPerQuestion)
        reveal();
    else
        updateProgress();
}

void QuizSession::reveal()
{
    const QuizQuestion& q = m_questions[m_index];
    m_misses.push_back(q.answer);
    m_revealed = true;
    // The second region of a comparison is no answer: only the right one stays marked.
    if (q.other != 0) {
        m_asked.clear();
        paint(q.other, settled(q.other));
    }
    paint(q.answer, Wrong);
    if (m_window) {
        const QuizRegion* region = m_map->region(q.answer);
        m_window->showAnswer(region ? FromCp1250(region->name) : QString());
    }
    updateProgress();
}

void QuizSession::goOn()
{
    if (!m_ended && !m_summary && m_revealed && m_index < m_questions.size())
        next();
}

void QuizSession::again()
{
    if (!m_ended && m_summary)
        startRound();
}

void QuizSession::choose(int index)
{
    if (m_ended || m_summary || m_index >= m_questions.size())
        return;
    const QuizQuestion& q = m_questions[m_index];
    if (m_revealed || index < 0 || index >= static_cast<int>(q.choices.size()))
        return;
    ++m_answers;
    const bool right = sameName(q.choices[static_cast<std::size_t>(index)], q.answer);
    m_base[q.answer] = right ? Right : Wrong;
    verdict(right);
    if (!right) {
        reveal();
        return;
    }
    ++m_right;
    next();
}

void QuizSession::skip()
{
    if (m_ended || m_summary || m_index >= m_questions.size())
        return;
    // Skipped, the answer is shown and named first; skipping it then goes on.
    if (m_revealed)
        next();
    else
        reveal();
}

void QuizSession::showMiss(int row)
{
    if (m_ended || row < 0 || row >= static_cast<int>(m_misses.size()))
        return;
    flash(m_misses[static_cast<std::size_t>(row)], Wrong, MissShownMs);
}

TColor QuizSession::settled(int region) const
{
    if (m_revealed && m_index < m_questions.size() && region == m_questions[m_index].answer)
        return Wrong;
    if (m_asked.count(region))
        return Asked;
    const auto base = m_base.find(region);
    return base == m_base.end() ? colours::Silver : base->second;
}

void QuizSession::flash(int region, TColor colour, int ms)
{
    paint(region, colour);
    QTimer::singleShot(ms, this, [this, region] { paint(region, settled(region)); });
}

void QuizSession::paint(int region, TColor colour)
{
    if (m_ended)
        return; // the user's own map is back: a quiz never paints it
    // The map repaints just the part the region covers.
    m_map->paint(m_form.Image1()->bitmap(), region, colour);
}
