/*
 * Paints each region of the map in the colour of its estimated knowledge and answers presses with
 * that estimate. The constructor reads the map and the stored answers, feeds the answers to the
 * model, sets the user's work aside and calls open(), which puts the painted picture on the form
 * and shows the legend. Every estimate uses the one moment m_at, so colours, counts and
 * descriptions agree however long the mode stays open. After end(), presses and document() give
 * nothing.
 */
#include "practice/knowledgemode.h"

#include "app/families.h"
#include "app/form1.h"
#include "app/mapimage.h"
#include "paint/records.h"
#include "paint/snap.h"
#include "platform/captions.h"
#include "platform/text.h"
#include "practice/known.h"
#include "totals/picture.h"

#include <QDateTime>
#include <QMenu>
#include <QSet>
#include <QShortcut>

#include <cmath>

namespace {

constexpr int LastAnswersTold = 5;

// The steps as the legend lists them: the best first, then the regions never asked.
std::vector<std::optional<int>> LegendSteps()
{
    std::vector<std::optional<int>> steps;
    for (int step = KnowledgeSteps - 1; step >= 0; --step)
        steps.emplace_back(step);
    steps.emplace_back(std::nullopt);
    return steps;
}

QString KindWord(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("najít");
    case 2: return QStringLiteral("poznat");
    case 3: return QStringLiteral("vlajka");
    case 4: return QStringLiteral("údaj");
    default: return QString();
    }
}

// TColor keeps red in the lowest byte and blue in the third: 0x0080FF becomes red 255, green 128,
// blue 0.
QColor ShownColour(TColor colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

} // namespace

KnowledgeMode::KnowledgeMode(TForm1& form, const QString& storePath)
    : m_form(form), m_mapName(MapNameOf(form.MapBase)), m_at(QDateTime::currentMSecsSinceEpoch())
{
    // The map and the answers are read before SetAside is made, so a failure here leaves the
    // user's work untouched.
    Bitmap asOpened = Bitmap::load(form.MapBase + QStringLiteral(".bmp"));
    {
        FormRecordCursor records(form);
        KeptCursor kept(records);
        m_map = std::make_unique<QuizMap>(std::move(asOpened), records);
    }
    {
        // Only read: the database is let go of at once.
        const PracticeStore store(storePath);
        m_answers = store.answers(m_mapName);
    }
    // open() asks the model about every region, so the answers must be in it first.
    for (const PracticeAnswer& a : m_answers)
        m_model.record(a);

    m_aside = std::make_unique<SetAside>(form);
    // A constructor that throws runs no destructor; without end() the legend window and the
    // shortcut, both given the form as parent, could outlive this object.
    try {
        open();
    } catch (...) {
        end();
        throw;
    }
}

KnowledgeMode::~KnowledgeMode()
{
    end();
}

std::optional<int> KnowledgeMode::stepOf(const QString& item) const
{
    const std::optional<double> p = RegionKnowledge(m_model, m_mapName, item, m_at);
    if (!p)
        return std::nullopt;
    return KnowledgeStep(*p);
}

void KnowledgeMode::open()
{
    // The copy has pixels of its own, so painting leaves the picture held by m_map as it was.
    Bitmap shown(m_map->asOpened().image().copy());
    m_counts.assign(KnowledgeSteps + 1, 0); // the last: never asked
    QSet<QString> counted;
    for (const QuizRegion& r : m_map->regions()) {
        // The model knows regions by QString while the records hold Windows-1250 bytes; pressAt
        // converts the same way, so both look up the same name.
        const QString name = FromCp1250(r.name);
        const std::optional<int> step = stepOf(name);
        m_map->paint(shown, r.record, KnowledgeColour(step));
        if (!counted.contains(name)) {
            counted.insert(name);
            // Records sharing a name are each painted but count once. Steps 0 to 4 index their own
            // slot, and a region never asked goes to slot 5.
            ++m_counts[static_cast<std::size_t>(step.value_or(KnowledgeSteps))];
        }
    }
    m_form.Image1()->setBitmap(std::move(shown));

    m_window = new TKnowledgeForm(&m_form);
    // The window is closed by closeLater and may outlast the mode, so its callback checks a
    // guarded pointer instead of using a bare this.
    const QPointer<KnowledgeMode> self(this);
    m_window->onEnd = [self] {
        if (self)
            emit self->endRequested();
    };
    std::vector<TKnowledgeForm::Row> rows;
    for (const std::optional<int>& step : LegendSteps())
        rows.push_back({ShownColour(KnowledgeColour(step)), KnowledgeStepName(step),
                        m_counts[static_cast<std::size_t>(step.value_or(KnowledgeSteps))]});
    m_window->showRows(rows);
    // Escape ends it while the map has the focus too.
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), &m_form);
    connect(m_escape, &QShortcut::activated, this, [this] { emit endRequested(); });

    m_window->showBeside(m_form);
}

void KnowledgeMode::end()
{
    if (m_ended)
        return;
    // Set before the teardown, so that a repeated call, such as the destructor's after an earlier
    // end(), returns at once.
    m_ended = true;
    // The pointer is null if the form has already deleted the shortcut, and deleting null does
    // nothing.
    delete m_escape.data();
    if (m_window)
        m_window->closeLater();
    m_aside.reset();
}

QString KnowledgeMode::describe(const QString& item) const
{
    const std::optional<double> p = RegionKnowledge(m_model, m_mapName, item, m_at);
    if (!p)
        return QStringLiteral("%1: nezkoušeno").arg(item);
    QStringList last;
    // Walks back from the latest answer and stops at five for this region, whatever their kind, so
    // the newest is told first.
    for (auto a = m_answers.rbegin(); a != m_answers.rend() && last.size() < LastAnswersTold; ++a)
        if (a->item == item)
            last << QStringLiteral("%1 (%2)").arg(a->right ? QStringLiteral("správně") : QStringLiteral("špatně"),
                                                  KindWord(a->kind));
    // The step comes from the unrounded estimate, the percentage is rounded: 0.876 reads as 88 %.
    return QStringLiteral("%1: %2, odhad %3 %. Poslední odpovědi: %4.")
        .arg(item, KnowledgeStepName(KnowledgeStep(*p)))
        .arg(static_cast<int>(std::lround(100 * *p)))
        .arg(last.join(QStringLiteral(", ")));
}

void KnowledgeMode::press(int x, int y)
{
    pressAt(QPoint(BitmapCoordinate(x, m_form.ZoomX), BitmapCoordinate(y, m_form.ZoomY)));
}

void KnowledgeMode::pressAt(QPoint at)
{
    if (m_ended)
        return;
    FormRecordCursor records(m_form);
    // A press that yields no region leaves the last description standing.
    const QuizRegion* region = m_map->region(m_map->regionAt(records, at));
    if (region && m_window)
        m_window->showRegion(describe(FromCp1250(region->name)));
}

std::optional<MapDocument> KnowledgeMode::document() const
{
    if (m_ended)
        return std::nullopt;
    std::vector<LegendRow> rows;
    for (const std::optional<int>& step : LegendSteps())
        rows.push_back({KnowledgeColour(step), KnowledgeStepName(step),
                        m_counts[static_cast<std::size_t>(step.value_or(KnowledgeSteps))], {}, {}});
    // The picture is taken from the form as painted and the counts are those open() made, so the
    // saved legend matches the window's.
    return DocumentWithLegend(m_form.Image1()->bitmap().image(),
                              ColourLegendTable(rows, {}, NameFromMenuCaption(m_form.SttyRegiony1->title())));
}
