#include "paint/history.h"

#include "app/form1.h"
#include "app/mapimage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

constexpr QRgb ColourBits = 0x00FFFFFF;

// Appends a run, joining it to the last one where it continues it in the same colours.
void Append(std::vector<PaintRun>& runs, const PaintRun& run)
{
    if (!runs.empty()) {
        PaintRun& last = runs.back();
        if (last.y == run.y && last.x + last.length == run.x && last.before == run.before
            && last.after == run.after) {
            last.length += run.length;
            return;
        }
    }
    runs.push_back(run);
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

void ChangeCollector::Net(std::vector<Segment>& row, const Segment& change, std::vector<Segment>& scratch)
{
    const auto add = [](std::vector<Segment>& to, Segment s) {
        if (s.x1 > s.x2)
            return;
        if (!to.empty()) {
            Segment& last = to.back();
            if (last.x2 + 1 == s.x1 && last.before == s.before && last.after == s.after) {
                last.x2 = s.x2;
                return;
            }
        }
        to.push_back(s);
    };
    const auto same = [](const Segment& a, const Segment& b) { return a.before == b.before && a.after == b.after; };
    const int x1 = change.x1;
    const int x2 = change.x2;
    const TColor before = change.before;
    const TColor after = change.after;
    // The first segment that ends at x1 or later: the only one that can hold all of x1..x2.
    const auto at = std::partition_point(row.begin(), row.end(), [x1](const Segment& s) { return s.x2 < x1; });
    if (at == row.end() || at->x1 > x2) {
        // Pixels this step has not changed before: the usual case while an area is filled.
        const bool joinsLeft = at != row.begin() && std::prev(at)->x2 + 1 == x1 && same(*std::prev(at), change);
        const bool joinsRight = at != row.end() && at->x1 == x2 + 1 && same(*at, change);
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
        const Segment whole = *at;
        Segment pieces[3];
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
    std::vector<Segment>& merged = scratch;
    merged.clear();
    int next = x1; // the first pixel of x1..x2 not yet placed
    for (const Segment& s : row) {
        if (s.x2 < x1 || s.x1 > x2) {
            if (s.x1 > x2 && next <= x2) {
                add(merged, {next, x2, before, after});
                next = x2 + 1;
            }
            add(merged, s);
            continue;
        }
        if (s.x1 > next)
            add(merged, {next, s.x1 - 1, before, after});
        add(merged, {s.x1, x1 - 1, s.before, s.after});
        add(merged, {std::max(s.x1, x1), std::min(s.x2, x2), s.before, after});
        add(merged, {x2 + 1, s.x2, s.before, s.after});
        next = std::max(next, s.x2 + 1);
    }
    if (next <= x2)
        add(merged, {next, x2, before, after});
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
    std::vector<Segment> byRow(m_reports.size());
    std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
    for (const Report& r : m_reports)
        byRow[next[static_cast<std::size_t>(r.y)]++] = r.pixels;

    std::vector<Segment> row;
    std::vector<Segment> scratch;
    change.runs.reserve(m_reports.size());
    const auto keep = [&change](int y, const Segment& s) {
        if (s.before != s.after)
            Append(change.runs, {y, s.x1, s.x2 - s.x1 + 1, s.before, s.after});
    };
    for (int y = 0; y <= lastRow; ++y) {
        const std::uint32_t begin = first[static_cast<std::size_t>(y)];
        const std::uint32_t end = first[static_cast<std::size_t>(y) + 1];
        // Most rows see one fill, or a marker and the fill that replaces it, run for run.
        if (end - begin == 1) {
            keep(y, byRow[begin]);
            continue;
        }
        if (end - begin == 2) {
            const Segment& a = byRow[begin];
            const Segment& b = byRow[begin + 1];
            if (a.x1 == b.x1 && a.x2 == b.x2 && a.after == b.before) {
                keep(y, {a.x1, a.x2, a.before, b.after});
                continue;
            }
        }
        row.clear();
        for (std::uint32_t i = begin; i < end; ++i)
            Net(row, byRow[i], scratch);
        for (const Segment& s : row)
            keep(y, s);
    }
    change.runs.shrink_to_fit();
    return change;
}

std::optional<PaintChange> ChangeBetween(const QImage& before, const QImage& after)
{
    if (before.size() != after.size())
        return std::nullopt;
    PaintChange change;
    if (before.constBits() == after.constBits())
        return change; // one picture, shared
    const QImage a = before.format() == QImage::Format_RGB32 ? before : before.convertToFormat(QImage::Format_RGB32);
    const QImage b = after.format() == QImage::Format_RGB32 ? after : after.convertToFormat(QImage::Format_RGB32);
    const int w = a.width();
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::memcmp(ra, rb, static_cast<std::size_t>(w) * sizeof(QRgb)) == 0)
            continue;
        for (int x = 0; x < w; ++x) {
            const QRgb pa = ra[x] & ColourBits;
            const QRgb pb = rb[x] & ColourBits;
            if (pa != pb)
                Append(change.runs, {y, x, 1, Bitmap::fromQRgb(pa), Bitmap::fromQRgb(pb)});
        }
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
    dropOldestOverLimit();
    notify();
}

bool PaintHistory::undo(Bitmap& bitmap)
{
    if (m_undo.empty() || m_stepOpen)
        return false;
    ApplyBefore(bitmap, m_undo.back());
    m_redo.push_back(std::move(m_undo.back()));
    m_undo.pop_back();
    notify();
    return true;
}

bool PaintHistory::redo(Bitmap& bitmap)
{
    if (m_redo.empty() || m_stepOpen)
        return false;
    ApplyAfter(bitmap, m_redo.back());
    m_undo.push_back(std::move(m_redo.back()));
    m_redo.pop_back();
    notify();
    return true;
}

void PaintHistory::clear()
{
    const bool had = canUndo() || canRedo();
    m_undo.clear();
    m_redo.clear();
    m_bytes = 0;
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
        m_picture = bitmap.image(); // shared: the step copies nothing
    else
        m_bitmap.setObserver(&m_collector);
}

PaintingStep::PaintingStep(TForm1& form, Kind kind) : PaintingStep(form.History(), form.Image1()->bitmap(), kind)
{
}

PaintingStep::~PaintingStep()
{
    if (!m_history)
        return;
    m_history->setStepOpen(false);
    try {
        if (m_kind == Kind::WholePicture) {
            if (std::optional<PaintChange> change = ChangeBetween(m_picture, m_bitmap.image()))
                m_history->record(std::move(*change));
            else
                m_history->forget();
        } else if (m_bitmap.observer() == &m_collector) {
            m_bitmap.setObserver(nullptr);
            m_history->record(m_collector.change());
        } else {
            // The picture was replaced while the step ran: no change of ours describes that.
            m_history->forget();
        }
    } catch (const std::bad_alloc&) {
        // No room to keep the step: the steps before it no longer lead back to the bitmap.
        m_bitmap.setObserver(nullptr);
        m_history->forget();
    }
}
