/*
 * Colours the open map by the classes of one measure and keeps picture, legend window and tips in
 * step. The constructor reads the map, sets the user's work aside, runs readMeasure and recolour,
 * then opens the window. readMeasure gathers the values and the open map's regions; recolour
 * derives bounds, colours, legend rows and the picture from them and the current choices. The
 * setters change one choice and run recolour again, setMeasure after a new readMeasure. Picture
 * and tip both take a region's class from classOfRecord, and end() puts the work back.
 */
#include "thematic/session.h"

#include "app/familycontract.h"
#include "app/families.h"
#include "app/form1.h"
#include "app/mapfile.h"
#include "app/mapimage.h"
#include "paint/records.h"
#include "paint/snap.h"
#include "platform/captions.h"
#include "platform/placement.h"
#include "platform/regional.h"
#include "platform/text.h"
#include "rank/collect.h"
#include "thematic/kartogramform.h"
#include "thematic/measurevalues.h"
#include "thematic/schemes.h"
#include "totals/picture.h"
#include "totals/totals.h"

#include <QMenu>
#include <QToolTip>

#include <algorithm>

namespace {

// The rankings read other tables through MapBase: it names the open map again however the
// reading ends.
class MapBaseKept {
public:
    // Keeps a copy of MapBase, not a reference, so the name survives whatever the readings assign
    // to it.
    explicit MapBaseKept(TForm1& form) : m_form(form), m_base(form.MapBase) {}
    ~MapBaseKept() { m_form.MapBase = m_base; }
    MapBaseKept(const MapBaseKept&) = delete;
    MapBaseKept& operator=(const MapBaseKept&) = delete;

private:
    TForm1& m_form;
    QString m_base;
};

// The length is passed along because a string_view need not end in a zero byte.
QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The list must hold at least one measure, since size() - 1 wraps round for an empty one. Members
// initialise in the order the class declares them, so m_measures is already filled when `shown` is
// clamped against it; a `shown` past the end becomes the last measure.
KartogramSession::KartogramSession(TForm1& form, std::vector<const Measure*> measures, std::size_t shown)
    : m_form(form), m_measures(std::move(measures)), m_shown(std::min(shown, m_measures.size() - 1)),
      m_scheme(&DefaultScheme())
{
    // Read first: a map that cannot be read leaves the user's work where it is. The map as it
    // was read and numbered at its opening serves while its file is unchanged.
    MapFile asOpened = CurrentMapFile(form.MapBase + QStringLiteral(".bmp"), form.OpenedMapFile());
    {
        // The block ends the cursor and its keeper before the work is set aside.
        FormRecordCursor records(form);
        const KeptCursor kept(records);
        m_map = std::make_unique<KartogramMap>(std::move(asOpened.bitmap), std::move(asOpened.labels), records);
        m_columns = LegendColumnsOf(records, FamilyContractOf(MapNameOf(form.MapBase)));
    }
    // From here on a failure puts the work back as the members go.
    m_aside = std::make_unique<SetAside>(form);
    // readMeasure needs m_map for its record count and m_columns for the figures to read; recolour
    // needs the lists readMeasure fills. m_window is still null, so this first recolour draws the
    // map and leaves the rows for openWindow to show.
    readMeasure();
    recolour();
    // The kartogram is the user's own picture: it may be saved and printed.
    for (QAction* item : {form.Uloitobrzek1, form.Tisk1})
        if (item)
            item->setEnabled(true);
    openWindow();
}

KartogramSession::~KartogramSession()
{
    end();
}

// Runs once however it is reached: the destructor after an explicit end finds m_ended set and
// returns.
void KartogramSession::end()
{
    if (m_ended)
        return;
    // Set before anything is torn down, so that a window callback arriving meanwhile finds the
    // session ended and does nothing.
    m_ended = true;
    QToolTip::hideText();
    if (m_window) {
        m_window->hide();
        // Deferred, because the end may be asked for from the window's own onEnd, and that call
        // has to return into a window that still exists.
        m_window->deleteLater();
    }
    m_aside.reset();
}

QString KartogramSession::caption() const
{
    const QString caption = MeasureCaption(measure(), m_form.MapBase);
    return IsWorldTag(measure().tag) ? QStringLiteral("Svět: ") + caption : caption;
}

// Fills two lists: m_classed takes the values of all the sources, which set the class bounds, and
// m_regions takes the open map's regions, which are painted, counted and named in tips.
void KartogramSession::readMeasure()
{
    const Measure& m = measure();
    const QString openMap = m_form.MapBase;
    std::vector<RegionValue> values;
    std::vector<RegionValue> own;
    {
        const MapBaseKept kept(m_form);
        FormRecords records(m_form);
        const QStringList sources = RankingSources(m, openMap, m_form.ProgramFolder());
        values = MeasureValues(records, m, sources);
        // A value's source is its index in `sources`. indexOf gives -1 when the open map is not
        // among them; the second reading below then supplies its regions, while the values classed
        // stay those of the sources.
        const int ownSource = static_cast<int>(sources.indexOf(openMap));
        for (const RegionValue& v : values)
            if (v.source == ownSource)
                own.push_back(v);
        // A map that shows "Svět" without being one of the world maps is classed among them.
        if (ownSource < 0)
            own = MeasureValues(records, m, {openMap});
    }
    m_classed = PresentValues(values);

    m_regions.clear();
    // Slot 0 stays at -1, as records are numbered from 1; hence one slot more than there are
    // records.
    m_regionOfRecord.assign(static_cast<std::size_t>(m_map->recordCount()) + 1, -1);
    // Made after the block above, when MapBase names the open map again.
    FormRecordCursor records(m_form);
    for (RegionValue& v : own) {
        Region r{v.record, std::move(v.name), {v.value, 0, 0}};
        records.current() = v.record;
        if (m_columns.area)
            r.shown.area = records.real(AreaColumn);
        if (m_columns.population)
            r.shown.population = records.real(PopulationColumn);
        // The index stored is the size before the push below, which is where this region lands. A
        // record number outside the map gets no index, so a press cannot find it.
        if (v.record > 0 && v.record < static_cast<int>(m_regionOfRecord.size()))
            m_regionOfRecord[static_cast<std::size_t>(v.record)] = static_cast<int>(m_regions.size());
        m_regions.push_back(std::move(r));
    }
}

// Follows part to top-level record, record to region and value to class, giving -1 as soon as a
// step finds nothing. A part therefore shares the class of the region it belongs to.
int KartogramSession::classOfRecord(int part) const
{
    const int record = m_map->topOf(part);
    if (record <= 0 || record >= static_cast<int>(m_regionOfRecord.size()))
        return -1;
    const int i = m_regionOfRecord[static_cast<std::size_t>(record)];
    if (i < 0 || m_classed.empty())
        return -1;
    const auto& value = m_regions[static_cast<std::size_t>(i)].shown.value;
    return value ? ClassOf(m_bounds, *value) : -1;
}

// The bounds come first because they decide how many classes there really are, and colours, rows
// and fills all depend on that number. Anything that changes a choice must end here, or map and
// legend disagree.
void KartogramSession::recolour()
{
    m_bounds = ClassBreaks(m_classed, m_classes, m_method);
    // Bounds separate classes, so 4 bounds make 5 classes; without any value there are none, not
    // one.
    const int classes = m_classed.empty() ? 0 : static_cast<int>(m_bounds.size()) + 1;
    m_colours = ClassColours(*m_scheme, classes);
    std::vector<ShownRegion> shown;
    shown.reserve(m_regions.size());
    for (const Region& r : m_regions)
        shown.push_back(r.shown);
    m_rows = KartogramLegendRows(m_classed, m_bounds, m_colours, shown, measure().kind, m_columns, DecimalSeparator());
    // Fewer classes mean fewer rows: with row 5 outlined and only 4 rows left, the outline is
    // dropped rather than pointing past the end.
    if (m_outlined >= static_cast<int>(m_rows.size()))
        m_outlined = -1;

    // Indexed by record number, slot 0 unused; records that are no region of m_regions keep the
    // default fill.
    std::vector<RegionFill> fills(static_cast<std::size_t>(m_map->recordCount()) + 1);
    for (const Region& r : m_regions) {
        if (r.record <= 0 || r.record >= static_cast<int>(fills.size()))
            continue;
        RegionFill& f = fills[static_cast<std::size_t>(r.record)];
        const int c = classOfRecord(r.record);
        // The "bez údaje" row follows the classes.
        const int row = c >= 0 ? c : classes;
        if (c >= 0 && static_cast<std::size_t>(c) < m_colours.size())
            f = {RegionFill::Kind::Colour, m_colours[static_cast<std::size_t>(c)], false};
        else
            f = {RegionFill::Kind::Hatched, 0, false};
        // Set last, since both assignments above replace the whole fill and reset the outline.
        f.outlined = row == m_outlined;
    }
    m_form.Image1()->setBitmap(m_map->draw(fills));
    // There is no window yet during the constructor's recolour.
    if (m_window)
        m_window->showRows(m_rows, NameFromMenuCaption(m_form.SttyRegiony1->title()), m_columns, m_outlined);
}

void KartogramSession::openWindow()
{
    m_window = new TKartogramForm(&m_form);
    // The window is deleted later than the session may be, so the callbacks hold a guarded
    // pointer, which turns null with the session, and `live` also refuses calls after end().
    const QPointer<KartogramSession> self(this);
    const auto live = [self] { return self && !self->m_ended; };
    m_window->onMeasure = [self, live](int i) {
        if (live())
            self->setMeasure(static_cast<std::size_t>(i));
    };
    m_window->onMethod = [self, live](ClassMethod method) {
        if (live())
            self->setMethod(method);
    };
    m_window->onClasses = [self, live](int n) {
        if (live())
            self->setClasses(n);
    };
    // The index must refer to the same list the window shows, ColourSchemes(); one outside it,
    // such as -1 for no selection, is ignored.
    m_window->onScheme = [self, live](int i) {
        const auto schemes = ColourSchemes();
        if (live() && i >= 0 && static_cast<std::size_t>(i) < schemes.size())
            self->setScheme(schemes[static_cast<std::size_t>(i)]);
    };
    m_window->onRowClicked = [self, live](int row) {
        if (live())
            self->outline(row);
    };
    // Only asks for the end by signal; the session does not end itself here.
    m_window->onEnd = [self, live] {
        if (live())
            emit self->endRequested();
    };
    QStringList captions;
    for (const Measure* m : m_measures) {
        const QString caption = MeasureCaption(*m, m_form.MapBase);
        captions << (IsWorldTag(m->tag) ? QStringLiteral("Svět: ") + caption : caption);
    }
    m_window->setMeasures(captions, static_cast<int>(m_shown));
    m_window->setChoices(m_method, m_classes, *m_scheme);
    m_window->showRows(m_rows, NameFromMenuCaption(m_form.SttyRegiony1->title()), m_columns, m_outlined);
    // Beside the main window where the screen has room, else over a corner of the map.
    m_window->adjustSize();
    // Brought to screen coordinates, the ones the window is placed in.
    const QRect visible = m_form.VisibleMap();
    const QRect map(m_form.Image1()->mapToGlobal(visible.topLeft()), visible.size());
    m_window->move(PlaceBeside(OuterGeometry(m_form), map, OuterGeometry(*m_window).size(), m_form.ScreenArea()));
    m_window->show();
}

// An index of -1 from the window arrives here as a huge unsigned number and fails the range check.
// The outline goes because the rows now stand for another measure's classes.
void KartogramSession::setMeasure(std::size_t index)
{
    if (m_ended || index >= m_measures.size() || index == m_shown)
        return;
    m_shown = index;
    m_outlined = -1;
    readMeasure();
    recolour();
}

void KartogramSession::setMethod(ClassMethod method)
{
    if (m_ended)
        return;
    m_method = method;
    recolour();
}

// Keeps to the counts the schemes have sets for: 9 becomes 7, and 1 becomes 3.
void KartogramSession::setClasses(int classes)
{
    if (m_ended)
        return;
    m_classes = std::clamp(classes, MinSchemeClasses, MaxSchemeClasses);
    recolour();
}

// Only the address is kept, so the scheme must outlive the session.
void KartogramSession::setScheme(const ColourScheme& scheme)
{
    if (m_ended)
        return;
    m_scheme = &scheme;
    recolour();
}

// Works as a switch: a second call with the same row clears the outline, and so does a row outside
// the legend.
void KartogramSession::outline(int row)
{
    if (m_ended)
        return;
    m_outlined = row == m_outlined || row < 0 || row >= static_cast<int>(m_rows.size()) ? -1 : row;
    recolour();
}

void KartogramSession::press(int x, int y)
{
    tell(QPoint(BitmapCoordinate(x, m_form.ZoomX), BitmapCoordinate(y, m_form.ZoomY)), QPoint(x, y));
}

// The reverse of press: at zoom 2 the map point (100, 40) shows its tip at (200, 80).
void KartogramSession::pressAt(QPoint at)
{
    // The keyboard's press at a seed point: the tip stands where that point shows.
    tell(at, QPoint(static_cast<int>(at.x() * m_form.ZoomX), static_cast<int>(at.y() * m_form.ZoomY)));
}

void KartogramSession::tell(QPoint at, QPoint shown)
{
    if (m_ended)
        return;
    const int record = m_map->regionAt(at);
    const int i = record > 0 && record < static_cast<int>(m_regionOfRecord.size())
                      ? m_regionOfRecord[static_cast<std::size_t>(record)]
                      : -1;
    // A press on no region also clears the last tip, so tip() never repeats an earlier region.
    if (i < 0) {
        m_tip.clear();
        QToolTip::hideText();
        return;
    }
    const Region& r = m_regions[static_cast<std::size_t>(i)];
    const QString name = FromCp1250(r.name);
    const int c = classOfRecord(record);
    if (c < 0) {
        m_tip = name + QStringLiteral("\n") + Utf8(NoValueCaption);
    } else {
        // The class rows come first and in class order, so the class number is the row's index.
        const KartogramRow& row = m_rows[static_cast<std::size_t>(c)];
        // Classes count from 0 inside and from 1 for the reader: class 0 with 4 bounds reads
        // "Třída 1 z 5".
        m_tip = QStringLiteral("%1\n%2: %3\nTřída %4 z %5: %6")
                    .arg(name, MeasureCaption(measure(), m_form.MapBase),
                         RankedValueText(*r.shown.value, measure().kind, DecimalSeparator()))
                    .arg(c + 1)
                    .arg(m_bounds.size() + 1)
                    .arg(row.range);
    }
    QToolTip::showText(m_form.Image1()->mapToGlobal(shown), m_tip, m_form.Image1());
}

// Builds the legend from the same m_rows the window shows and takes the picture from Image1,
// outline included, so file and paper match the screen.
std::optional<MapDocument> KartogramSession::document() const
{
    std::vector<LegendLine> lines;
    // A spacing of 0 marks a plain swatch; the row without a value carries the map's own hatch.
    for (const KartogramRow& row : m_rows)
        lines.push_back({row.noValue ? LegendSwatch{NoValueHatch.background, NoValueHatch.line, NoValueHatch.spacing}
                                     : LegendSwatch{row.colour, 0, 0},
                         row.range, row.regions, row.area, row.population});
    LegendTable table = CountedLegendTable(QStringLiteral("Rozsah"), lines, m_columns, NameFromMenuCaption(m_form.SttyRegiony1->title()));
    const int classes = m_classed.empty() ? 0 : static_cast<int>(m_bounds.size()) + 1;
    table.titles = {caption(), QStringLiteral("%1, %2, barvy %3")
                                   .arg(MethodCaption(m_method), ClassCountCaption(classes), Utf8(m_scheme->caption))};
    return DocumentWithLegend(m_form.Image1()->bitmap().image(), std::move(table));
}
