/*
 * Gathers what can be asked about the open map, then runs a loop of question and answer on it.
 * Regions are handled by name, so pieces that share a name count as one; the hashes filled in
 * read() lead from that name to record, neighbours, flag and facts. ask() puts a question into
 * m_question, and map presses, choices, typed names and "don't know" all end in answer(), which
 * records the result. A right answer leads straight to the next ask(); a wrong one sets m_waiting
 * until next() is called. After end() the session stays inert.
 */
#include "practice/session.h"

#include "app/families.h"
#include "app/form1.h"
#include "app/mapimage.h"
#include "card/content.h"
#include "paint/records.h"
#include "paint/snap.h"
#include "platform/errors.h"
#include "platform/regional.h"
#include "platform/text.h"
#include "practice/choose.h"
#include "practice/known.h"
#include "quiz/questions.h"
#include "quiz/session.h"

#include <QDateTime>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Flags for at least this many regions, and as many questions from the facts, are worth asking
// about (as the quiz offers them).
constexpr int FewestFlags = 4;
constexpr int FewestFacts = 5;

// How often each kind is asked, where the map has it: mostly the map itself.
constexpr double KindWeights[] = {0, 0.4, 0.35, 0.1, 0.15};

// Milliseconds since 1970 in UTC, so stored times do not shift with the time zone.
qint64 Now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

// The destructor does not run when a constructor throws, so a failure in open() calls end() here;
// otherwise the shortcuts, which belong to the form, would stay on it.
PracticeSession::PracticeSession(TForm1& form, std::mt19937& random, const QString& storePath)
    : m_form(form), m_random(random), m_mapName(MapNameOf(form.MapBase))
{
    // Read first: a map that cannot be read leaves the user's work where it is.
    read(storePath);
    m_aside = std::make_unique<SetAside>(form);
    try {
        open();
    } catch (...) {
        end();
        throw;
    }
}

// Fills the lists and the model without painting. The order matters: items first, then their
// starting difficulties, then the old answers on top.
void PracticeSession::read(const QString& storePath)
{
    TForm1& form = m_form;
    // Loaded from the file and not from the form's picture, so what the user has painted does not
    // get into the questions.
    Bitmap asOpened = Bitmap::load(form.MapBase + QStringLiteral(".bmp"));
    FormRecordCursor records(form);
    KeptCursor kept(records); // the cursor is the user's: it stands where it stood
    m_map = std::make_unique<QuizMap>(std::move(asOpened), records);

    std::vector<double> sizes;
    for (const QuizRegion& r : m_map->regions()) {
        const QString name = FromCp1250(r.name);
        // Only the first piece of a name gives the record and the size. Skipping the others here
        // also keeps `sizes` in step with `m_items`, index by index.
        if (m_recordOf.contains(name))
            continue;
        m_recordOf.insert(name, r.record);
        m_items << name;
        records.current() = r.record;
        double size = 0;
        try {
            size = records.real("Rozloha");
        } catch (const OrbeliaError&) {
            // A table without areas: every region starts as hard as the next.
        }
        // Pushed even when the area could not be read (then 0), because the difficulties are
        // matched to the items by position further down.
        sizes.push_back(size);
    }
    for (const QuizRegion& r : m_map->regions()) {
        // Pieces with the same name add to one list, so a region in two parts has the neighbours
        // of both, each name once.
        QStringList& near = m_neighbours[FromCp1250(r.name)];
        for (const int n : m_map->neighbours(r.record))
            if (const QuizRegion* other = m_map->region(n); other && !near.contains(FromCp1250(other->name)))
                near << FromCp1250(other->name);
    }
    const CardFamily family = CardFamilyOf(form.MapBase);
    const std::vector<int> flagged = RegionsWithFlag(*m_map, form.ProgramFolder(), form.MapBase, family);
    // With fewer flags m_flags stays empty, and chooseKind() then gives flag questions no weight.
    // With 3 flags none is asked; with 4 all are.
    if (static_cast<int>(flagged.size()) >= FewestFlags)
        for (const int record : flagged)
            m_flags.insert(FromCp1250(m_map->region(record)->name),
                           FlagPath(form.ProgramFolder(), form.MapBase, m_map->region(record)->name, family));
    const std::vector<FactQuestion> facts = UniqueFactQuestions(*m_map, records, family);
    // Facts are grouped by the region that answers them, so ask() picks a region first and one of
    // its facts after that.
    if (static_cast<int>(facts.size()) >= FewestFacts)
        for (const FactQuestion& f : facts)
            if (const QuizRegion* r = m_map->region(f.answer))
                m_facts[FromCp1250(r->name)].push_back({f.text, QString::fromStdString(f.column)});

    // What the learner answered on this map before, in the order given.
    m_store = std::make_unique<PracticeStore>(storePath);
    m_model.setItems(m_mapName, static_cast<int>(m_items.size()));
    const std::vector<double> difficulties = SizeDifficulties(sizes);
    for (qsizetype i = 0; i < m_items.size(); ++i)
        m_model.setPriorDifficulty(m_mapName, m_items[i], difficulties[static_cast<std::size_t>(i)]);
    // Replayed through the same record() that answer() uses, so old and new answers shape the
    // model alike.
    for (const PracticeAnswer& a : m_store->answers(m_mapName))
        m_model.record(a);
}

PracticeSession::~PracticeSession()
{
    end();
}

void PracticeSession::open()
{
    TForm1& form = m_form;
    m_window = new TPracticeForm(&form);
    // The window belongs to the form and is closed later, so it can outlive the session. Through
    // the QPointer its callbacks then do nothing.
    const QPointer<PracticeSession> self(this);
    m_window->onChoice = [self](int i) {
        if (self)
            self->choose(i);
    };
    m_window->onTyped = [self](const QString& name) {
        if (self)
            self->typed(name);
    };
    m_window->onDontKnow = [self] {
        if (self)
            self->dontKnow();
    };
    m_window->onNext = [self] {
        if (self)
            self->next();
    };
    // Only asks for the end: the session does not tear itself down inside a callback of its own
    // window.
    m_window->onEnd = [self] {
        if (self)
            emit self->endRequested();
    };
    // The window's keys work while the map has the focus too (a press there moves it).
    const auto forward = [this](const QKeySequence& key, auto act) {
        // The form is the parent, so the session's end does not remove a shortcut by itself;
        // m_keys remembers each one for end().
        auto* shortcut = new QShortcut(key, &m_form);
        connect(shortcut, &QShortcut::activated, this, act);
        m_keys.emplace_back(shortcut);
    };
    // Key 1 stands for index 0, so key 3 clicks Volby[2]. Going through click() gives the key the
    // same path as the mouse, and a hidden or disabled button ignores it.
    for (int i = 0; i < TPracticeForm::MostChoices; ++i)
        forward(QKeySequence(Qt::Key_1 + i), [this, i] {
            QPushButton* b = m_window ? m_window->Volby[static_cast<std::size_t>(i)] : nullptr;
            if (b && b->isVisible() && b->isEnabled())
                b->click();
        });
    for (const int key : {Qt::Key_Return, Qt::Key_Enter})
        forward(QKeySequence(key), [this] {
            if (m_window)
                m_window->enter();
        });
    forward(QKeySequence(Qt::Key_Escape), [this] { emit endRequested(); });

    // The form gets a copy to paint on, because restore() reads the original colours from
    // asOpened().
    m_form.Image1()->setBitmap(Bitmap(m_map->asOpened().image().copy()));
    m_window->showMessage(m_store->problem());
    ask();
    m_window->showBeside(m_form);
}

// Can be called more than once: by the owner, by a failed constructor and by the destructor. Only
// the first call does anything.
void PracticeSession::end()
{
    if (m_ended)
        return;
    // Set before the teardown, so that an answer, a press or a timer arriving from now on finds
    // the session ended and leaves the map alone.
    m_ended = true;
    // The form may already have deleted a shortcut; its QPointer is then null, and deleting null
    // does nothing.
    for (const QPointer<QShortcut>& key : m_keys)
        delete key.data();
    m_keys.clear();
    if (m_window)
        m_window->closeLater();
    m_aside.reset();
}

int PracticeSession::knownRegions() const
{
    return KnownRegions(m_model, m_mapName, m_items, Now());
}

// A weighted draw among the kinds this map can offer. Weights set to 0 are not shared out; the
// draw is scaled to the smaller sum instead. Without flags and facts the sum is 0.4 + 0.35 = 0.75;
// a fraction of 0.8 gives 0.6, which is past 0.4, and the remaining 0.2 is below 0.35, so kind 2
// is asked.
int PracticeSession::chooseKind()
{
    double weights[5] = {};
    for (int kind = 1; kind <= 4; ++kind)
        weights[kind] = KindWeights[kind];
    if (m_items.size() < 2)
        weights[2] = 0; // nothing to tell apart
    if (m_flags.isEmpty())
        weights[3] = 0;
    if (m_facts.isEmpty())
        weights[4] = 0;
    double sum = 0;
    for (const double w : weights)
        sum += w;
    // The upper 24 of the generator's 32 bits, divided by 2^24, give a fraction from 0 up to but
    // not including 1.
    double pick = sum * static_cast<double>(m_random() >> 8) / static_cast<double>(1u << 24);
    for (int kind = 1; kind <= 4; ++kind) {
        if (pick < weights[kind])
            return kind;
        pick -= weights[kind];
    }
    // Reached only if rounding leaves `pick` just past the last weight. Kind 1 is the one kind
    // whose weight is never cleared.
    return 1;
}

void PracticeSession::ask()
{
    m_waiting = false;
    m_question = {};
    // The question stays empty, and answer() and pressAt() both ignore input while its item is
    // empty.
    if (m_items.isEmpty()) {
        if (m_window) {
            m_window->showQuestion(QStringLiteral("Na této mapě není na co se ptát."), {}, false, {});
            m_window->Nevim1->hide();
        }
        showFigures();
        return;
    }
    const int kind = chooseKind();
    QStringList items = m_items;
    if (kind == 3)
        items = m_flags.keys();
    else if (kind == 4)
        items = m_facts.keys();
    // Sorted, the list is the same in every run, so the order of a hash cannot influence the
    // choice.
    std::sort(items.begin(), items.end()); // hash order is no order
    PracticeContext context;
    context.neighbours = m_neighbours;
    // A region is found on the map by a press, and so is the one a flag or a fact asks about.
    context.maxOptions = kind == 2 ? TPracticeForm::MostChoices : 1;
    const PracticeQuestion chosen = ChooseQuestion(m_model, m_mapName, kind, items, Now(), m_random, context);

    Question& q = m_question;
    q.kind = kind;
    q.item = chosen.item;
    q.record = m_recordOf.value(chosen.item);
    q.options = chosen.options;
    q.choices = chosen.choices;
    switch (kind) {
    case 1:
        q.text = QStringLiteral("Najdi: ") + q.item;
        break;
    case 2:
        q.text = q.options == 0 ? QStringLiteral("Které území je vyznačeno žlutě? Napiš jeho název.")
                                : QStringLiteral("Které území je vyznačeno žlutě?");
        // The yellow stays until answer() restores it after a right answer, or next() after a
        // wrong one.
        paint(q.item, QuizSession::Asked);
        break;
    case 3:
        q.text = QStringLiteral("Najdi na mapě, čí je tato vlajka.");
        q.flag = m_flags.value(q.item);
        break;
    case 4: {
        // An entry in m_facts is made only by adding a fact to it, so an item taken from its keys
        // has at least one and the remainder is defined.
        const std::vector<Fact>& facts = m_facts[q.item];
        const Fact& f = facts[m_random() % facts.size()];
        q.text = f.text + QStringLiteral(" Ukaž na mapě.");
        q.fact = f.column;
        break;
    }
    }
    if (m_window)
        m_window->showQuestion(q.text, q.choices, kind == 2, q.flag);
    showFigures();
    // Started last, so the time spent choosing and showing the question does not count as the
    // learner's.
    m_clock.start();
}

// An empty `given` means "don't know" and counts as a wrong answer. Input is ignored while a wrong
// answer is on show, so one question cannot be recorded twice.
void PracticeSession::answer(const QString& given)
{
    if (m_ended || m_waiting || m_question.item.isEmpty())
        return;
    const Question& q = m_question;
    const bool right = !given.isEmpty() && CompareText(given.trimmed(), q.item) == 0;
    PracticeAnswer a;
    a.map = m_mapName;
    a.item = q.item;
    a.kind = q.kind;
    a.options = q.options;
    a.right = right;
    a.responseMs = m_clock.elapsed();
    a.at = Now();
    a.given = right ? QString() : given.trimmed();
    a.fact = q.fact;
    m_model.record(a);
    // The problem is shown only for the answer at which saving stops. Later answers fail too, but
    // `wasSaving` is then false and the message does not come again.
    const bool wasSaving = m_store->saving();
    if (!m_store->record(a) && wasSaving && m_window)
        m_window->showMessage(m_store->problem());
    ++m_answers;
    if (right)
        ++m_rights;

    if (right) {
        restore(q.item);
        // A second right answer within RightShownMs takes the earlier green away at once. The
        // earlier timer then finds another name in m_shownRight and does nothing.
        if (!m_shownRight.isEmpty())
            restore(m_shownRight);
        m_shownRight = q.item;
        paint(q.item, QuizSession::Right);
        // Copied, because `q` refers to m_question, which ask() replaces before the timer fires.
        const QString shown = q.item;
        QTimer::singleShot(RightShownMs, this, [this, shown] {
            if (m_shownRight == shown) {
                m_shownRight.clear();
                // If the next question already shows this same region in yellow, restoring it
                // would wipe out the question's mark.
                if (m_question.item != shown || m_question.kind != 2)
                    restore(shown);
            }
        });
        if (m_window)
            m_window->showFeedback(QStringLiteral("Správně: %1.").arg(q.item), true, false);
        ask();
        return;
    }
    // The right answer on the map and by name, until the learner goes on.
    m_waiting = true;
    paint(q.item, QuizSession::Wrong);
    QString text;
    if (given.trimmed().isEmpty())
        text = QStringLiteral("Je to %1 (červeně na mapě).").arg(q.item);
    else
        text = QStringLiteral("Ne, %1 to není. Je to %2 (červeně na mapě).").arg(given.trimmed(), q.item);
    if (m_window)
        m_window->showFeedback(text, false, true);
    showFigures();
}

void PracticeSession::next()
{
    // Without a wrong answer on show there is nothing to go on from, so an open question cannot be
    // skipped this way.
    if (m_ended || !m_waiting)
        return;
    restore(m_question.item);
    ask();
}

void PracticeSession::press(int x, int y)
{
    pressAt(QPoint(BitmapCoordinate(x, m_form.ZoomX), BitmapCoordinate(y, m_form.ZoomY)));
}

void PracticeSession::pressAt(QPoint at)
{
    if (m_ended)
        return;
    if (m_waiting) {
        next(); // a press on the map goes on, as "Dál" does
        return;
    }
    if (m_question.kind == 2 || m_question.item.isEmpty())
        return; // the name is chosen or typed
    FormRecordCursor records(m_form);
    const int region = m_map->regionAt(records, at);
    // A press that hits no region is not an answer: nothing is recorded and the question stays
    // open.
    if (const QuizRegion* r = m_map->region(region))
        answer(FromCp1250(r->name));
}

void PracticeSession::choose(int index)
{
    // The list is empty when the name is to be typed, so an index is checked against the current
    // question.
    if (index >= 0 && index < m_question.choices.size())
        answer(m_question.choices[index]);
}

void PracticeSession::typed(const QString& name)
{
    // A blank entry is dropped here, because answer() would count it as "don't know".
    if (!name.trimmed().isEmpty())
        answer(name);
}

void PracticeSession::dontKnow()
{
    answer(QString());
}

void PracticeSession::showFigures()
{
    if (!m_window)
        return;
    // Rounded to the nearest whole percent: 2 of 3 is 66.7 and shows as 67. Before the first
    // answer it is 0, which avoids dividing by zero.
    const int share = m_answers == 0 ? 0 : static_cast<int>(std::lround(100.0 * m_rights / m_answers));
    m_window->showFigures(QStringLiteral("Odpovědi: %1   Správně: %2 %   Umím: %3 z %4")
                              .arg(m_answers)
                              .arg(share)
                              .arg(knownRegions())
                              .arg(m_items.size()));
}

void PracticeSession::paint(const QString& item, TColor colour)
{
    if (m_ended)
        return; // the user's own map is back: practice never paints it
    // Goes through all regions and not through m_recordOf, which knows only the first piece of a
    // name.
    for (const QuizRegion& r : m_map->regions())
        if (FromCp1250(r.name) == item)
            m_map->paint(m_form.Image1()->bitmap(), r.record, colour);
}

void PracticeSession::restore(const QString& item)
{
    // value() gives 0 for an unknown name, and then nothing is painted.
    if (const int record = m_recordOf.value(item))
        paint(item, m_map->colourOf(m_map->asOpened(), record));
}
