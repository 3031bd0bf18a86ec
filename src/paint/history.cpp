#include "paint/history.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

// The pieces of row y that changed a colour, as runs.
void AppendRow(std::vector<PaintRun>& runs, int y, const std::vector<RowChange>& row)
{
    for (const RowChange& p : row)
        runs.push_back({y, p.x1, p.x2 - p.x1 + 1, p.before, p.after});
}

void Apply(Bitmap& bitmap, const PaintChange& change, bool before)
{
    for (const PaintRun& run : change.runs)
        bitmap.setRun(run.y, run.x, run.x + run.length - 1, before ? run.before : run.after);
}

} // namespace

std::size_t PaintChange::bytes() const
{
    return sizeof(PaintChange) + runs.capacity() * sizeof(PaintRun);
}

std::vector<TColor> PaintChange::colours() const
{
    std::vector<TColor> all;
    for (const PaintRun& run : runs)
        for (TColor c : {run.before, run.after})
            if (std::find(all.begin(), all.end(), c) == all.end())
                all.push_back(c);
    std::sort(all.begin(), all.end());
    return all;
}

bool Continues(const RowChange& last, const RowChange& next)
{
    return last.x2 + 1 == next.x1 && last.before == next.before && last.after == next.after;
}

void AppendJoined(std::vector<RowChange>& row, const RowChange& piece)
{
    if (piece.x1 > piece.x2)
        return;
    if (!row.empty() && Continues(row.back(), piece)) {
        row.back().x2 = piece.x2;
        return;
    }
    row.push_back(piece);
}

std::size_t PaintChange::pixels() const
{
    std::size_t n = 0;
    for (const PaintRun& run : runs)
        n += static_cast<std::size_t>(run.length);
    return n;
}

void ChangeCollector::pixelsChanged(int y, int x1, int x2, TColor before, TColor after)
{
    if (y < 0 || x1 > x2)
        return;
    if (m_reports.empty())
        m_reports.reserve(1024);
    m_reports.push_back({y, {x1, x2, before, after}});
}

void ChangeCollector::Net(std::vector<RowChange>& row, const RowChange& change, std::vector<RowChange>& scratch)
{
    const int x1 = change.x1;
    const int x2 = change.x2;
    const TColor before = change.before;
    const TColor after = change.after;
    // The first segment that ends at x1 or later: the only one that can hold all of x1..x2.
    const auto at = std::partition_point(row.begin(), row.end(), [x1](const RowChange& s) { return s.x2 < x1; });
    if (at == row.end() || at->x1 > x2) {
        // Pixels this step has not changed before: the usual case while an area is filled.
        const bool joinsLeft = at != row.begin() && Continues(*std::prev(at), change);
        const bool joinsRight = at != row.end() && Continues(change, *at);
        if (joinsLeft && joinsRight) {
            std::prev(at)->x2 = at->x2;
            row.erase(at);
        } else if (joinsLeft) {
            std::prev(at)->x2 = x2;
        } else if (joinsRight) {
            at->x1 = x1;
        } else {
            row.insert(at, change);
        }
        return;
    }
    if (at->x1 <= x1 && x2 <= at->x2) {
        // Within one earlier change (a marker taking its final colour): that change's first
        // colour stays, the new last one comes.
        if (at->x1 == x1 && at->x2 == x2) {
            at->after = after;
            return;
        }
        const RowChange whole = *at;
        RowChange pieces[3];
        int n = 0;
        if (whole.x1 < x1)
            pieces[n++] = {whole.x1, x1 - 1, whole.before, whole.after};
        pieces[n++] = {x1, x2, whole.before, after};
        if (x2 < whole.x2)
            pieces[n++] = {x2 + 1, whole.x2, whole.before, whole.after};
        *at = pieces[0];
        row.insert(std::next(at), pieces + 1, pieces + n);
        return;
    }
    // The pixels x1..x2 all showed `before` just now. Where an earlier change of this step
    // already covers them, they keep that change's first colour and take the new last one;
    // where none does, the change begins here.
    std::vector<RowChange>& merged = scratch;
    merged.clear();
    int next = x1; // the first pixel of x1..x2 not yet placed
    for (const RowChange& s : row) {
        if (s.x2 < x1 || s.x1 > x2) {
            if (s.x1 > x2 && next <= x2) {
                AppendJoined(merged, {next, x2, before, after});
                next = x2 + 1;
            }
            AppendJoined(merged, s);
            continue;
        }
        if (s.x1 > next)
            AppendJoined(merged, {next, s.x1 - 1, before, after});
        AppendJoined(merged, {s.x1, x1 - 1, s.before, s.after});
        AppendJoined(merged, {std::max(s.x1, x1), std::min(s.x2, x2), s.before, after});
        AppendJoined(merged, {x2 + 1, s.x2, s.before, s.after});
        next = std::max(next, s.x2 + 1);
    }
    if (next <= x2)
        AppendJoined(merged, {next, x2, before, after});
    row.swap(merged);
}

PaintChange ChangeCollector::change() const
{
    PaintChange change;
    if (m_reports.empty())
        return change;
    // The reports by row, each row's in the order they came.
    int lastRow = 0;
    for (const Report& r : m_reports)
        lastRow = std::max(lastRow, r.y);
    std::vector<std::uint32_t> first(static_cast<std::size_t>(lastRow) + 2, 0);
    for (const Report& r : m_reports)
        ++first[static_cast<std::size_t>(r.y) + 1];
    for (std::size_t y = 1; y < first.size(); ++y)
        first[y] += first[y - 1];
    std::vector<RowChange> byRow(m_reports.size());
    std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
    for (const Report& r : m_reports)
        byRow[next[static_cast<std::size_t>(r.y)]++] = r.pixels;

    std::vector<RowChange> row;
    std::vector<RowChange> scratch;
    std::vector<RowChange> kept;
    change.runs.reserve(m_reports.size());
    // A pixel that ends as it began is no change; what is left of the row joins where it can.
    const auto keep = [&](int y, const std::vector<RowChange>& pieces) {
        kept.clear();
        for (const RowChange& p : pieces)
            if (p.before != p.after)
                AppendJoined(kept, p);
        AppendRow(change.runs, y, kept);
    };
    for (int y = 0; y <= lastRow; ++y) {
        const std::uint32_t begin = first[static_cast<std::size_t>(y)];
        const std::uint32_t end = first[static_cast<std::size_t>(y) + 1];
        row.clear();
        // Most rows see one fill, or a marker and the fill that replaces it, run for run.
        const bool markerAndFill = end - begin == 2 && byRow[begin].x1 == byRow[begin + 1].x1
                                   && byRow[begin].x2 == byRow[begin + 1].x2
                                   && byRow[begin].after == byRow[begin + 1].before;
        if (end - begin == 1) {
            row.push_back(byRow[begin]);
        } else if (markerAndFill) {
            row.push_back({byRow[begin].x1, byRow[begin].x2, byRow[begin].before, byRow[begin + 1].after});
        } else {
            for (std::uint32_t i = begin; i < end; ++i)
                Net(row, byRow[i], scratch);
        }
        keep(y, row);
    }
    change.runs.shrink_to_fit();
    return change;
}

std::optional<PaintChange> ChangeBetween(const Bitmap& before, const Bitmap& after)
{
    if (before.width() != after.width() || before.height() != after.height())
        return std::nullopt;
    PaintChange change;
    if (before.isNull() || before.image().constBits() == after.image().constBits())
        return change; // one picture, shared
    const int w = before.width();
    std::vector<RowChange> row;
    for (int y = 0; y < before.height(); ++y) {
        const QRgb* ra = before.row(y);
        const QRgb* rb = after.row(y);
        if (std::memcmp(ra, rb, static_cast<std::size_t>(w) * sizeof(QRgb)) == 0)
            continue;
        row.clear();
        for (int x = 0; x < w; ++x)
            if (!Bitmap::sameColour(ra[x], rb[x]))
                AppendJoined(row, {x, x, Bitmap::fromQRgb(ra[x]), Bitmap::fromQRgb(rb[x])});
        AppendRow(change.runs, y, row);
    }
    change.runs.shrink_to_fit();
    return change;
}

void ApplyBefore(Bitmap& bitmap, const PaintChange& change)
{
    Apply(bitmap, change, true);
}

void ApplyAfter(Bitmap& bitmap, const PaintChange& change)
{
    Apply(bitmap, change, false);
}

void PaintHistory::record(PaintChange change)
{
    if (change.empty())
        return;
    for (const PaintChange& step : m_redo)
        m_bytes -= step.bytes();
    m_redo.clear();
    m_bytes += change.bytes();
    m_undo.push_back(std::move(change));
    ++m_recorded;
    dropOldestOverLimit();
    notify();
}

void PaintHistory::recordOldest(PaintChange change)
{
    if (change.empty() || m_bytes + change.bytes() > m_byteLimit)
        return;
    m_bytes += change.bytes();
    m_undo.push_front(std::move(change));
    notify();
}

const PaintChange* PaintHistory::undo(Bitmap& bitmap)
{
    if (m_undo.empty() || m_stepOpen)
        return nullptr;
    ApplyBefore(bitmap, m_undo.back());
    m_redo.push_back(std::move(m_undo.back()));
    m_undo.pop_back();
    notify();
    return &m_redo.back();
}

const PaintChange* PaintHistory::redo(Bitmap& bitmap)
{
    if (m_redo.empty() || m_stepOpen)
        return nullptr;
    ApplyAfter(bitmap, m_redo.back());
    m_undo.push_back(std::move(m_redo.back()));
    m_redo.pop_back();
    notify();
    return &m_undo.back();
}

void PaintHistory::clear()
{
    const bool had = canUndo() || canRedo();
    m_undo.clear();
    m_redo.clear();
    m_bytes = 0;
    m_recorded = 0;
    if (had)
        notify();
}

void PaintHistory::dropOldestOverLimit()
{
    // Only undo steps are dropped: a new step has just emptied the redo side.
    while (m_bytes > m_byteLimit && !m_undo.empty()) {
        m_bytes -= m_undo.front().bytes();
        m_undo.pop_front();
    }
}

void PaintHistory::notify()
{
    if (changed)
        changed();
}

PaintingStep::PaintingStep(PaintHistory& history, Bitmap& bitmap, Kind kind)
    : m_history(history.stepOpen() ? nullptr : &history), m_bitmap(bitmap), m_kind(kind)
{
    if (!m_history)
        return;
    m_history->setStepOpen(true);
    if (m_kind == Kind::WholePicture)
        m_picture = bitmap; // shared: the step copies nothing
    else
        m_bitmap.setObserver(&m_collector);
}

PaintingStep::~PaintingStep()
{
    if (!m_history)
        return;
    m_history->setStepOpen(false);
    try {
        if (m_kind == Kind::WholePicture) {
            if (std::optional<PaintChange> change = ChangeBetween(m_picture, m_bitmap))
                m_history->record(std::move(*change));
            else
                m_history->clear();
        } else if (m_bitmap.observer() == &m_collector) {
            m_bitmap.setObserver(nullptr);
            m_history->record(m_collector.change());
        } else {
            // The picture was replaced while the step ran: no change of ours describes that.
            m_history->clear();
        }
    } catch (const std::bad_alloc&) {
        // No room to keep the step: the steps before it no longer lead back to the bitmap.
        m_bitmap.setObserver(nullptr);
        m_history->clear();
    }
}
