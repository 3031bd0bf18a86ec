#pragma once
// Undo and redo of the painting. A step is one user action that changed the map (a press, a
// region item, "Load", "Reset"), kept as the pixels it changed: runs of one row that had one
// colour before and have one colour after, so that a step costs memory in proportion to what it
// changed, never a copy of the map.
#include "platform/bitmap.h"
#include "platform/colour.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Pixels x to x + length - 1 of row y, which showed `before` and show `after`.
struct PaintRun {
    int y = 0;
    int x = 0;
    int length = 0;
    TColor before = 0;
    TColor after = 0;
    bool operator==(const PaintRun&) const = default;
};

// What one step changed, in row order and, within a row, from the left. Neighbouring runs
// differ in a colour or leave a gap: the runs are as few as the change allows.
struct PaintChange {
    std::vector<PaintRun> runs;
    bool empty() const { return runs.empty(); }
    std::size_t bytes() const; // what the step keeps in memory
    std::size_t pixels() const;
    // Every colour the changed pixels showed before or show after, each once, ascending.
    std::vector<TColor> colours() const;
};

// Pixels x1 to x2 of one row, which showed `before` and show `after`.
struct RowChange {
    int x1 = 0;
    int x2 = 0;
    TColor before = 0;
    TColor after = 0;
};
// The one rule by which pieces of a row join: `next` continues `last` when it begins right after
// it and had and got the same colours.
bool Continues(const RowChange& last, const RowChange& next);
// Appends a piece to a row kept from the left, joined to the last piece where it continues it.
void AppendJoined(std::vector<RowChange>& row, const RowChange& piece);

// Collects the pixel changes a bitmap reports while a step runs and nets them: a pixel changed
// twice (unpainted, then the marker, then the final colour) counts with its first colour and its
// last, and a pixel that ends as it began is no change at all. A fill reports thousands of runs,
// so a report is only noted; the netting is done once, row by row, when the step ends.
class ChangeCollector final : public PixelObserver {
public:
    void pixelsChanged(int y, int x1, int x2, TColor before, TColor after) override;
    PaintChange change() const;

private:
    struct Report {
        int y;
        RowChange pixels;
    };
    // Adds one report to the disjoint pieces of its row, kept from the left.
    static void Net(std::vector<RowChange>& row, const RowChange& change, std::vector<RowChange>& scratch);

    std::vector<Report> m_reports; // in the order they came
};

// The change between two pictures of the same size, or nothing when their sizes differ.
std::optional<PaintChange> ChangeBetween(const Bitmap& before, const Bitmap& after);

// Puts the colours from before (undo) or after (redo) the change back on the bitmap.
void ApplyBefore(Bitmap& bitmap, const PaintChange& change);
void ApplyAfter(Bitmap& bitmap, const PaintChange& change);

// The steps that can be undone and those that can be redone. Memory is bounded: when the steps
// together need more than the limit, the oldest go first (at 64 MB the steps of a world map's
// presses number in the thousands; a single step larger than the whole limit is not kept).
class PaintHistory {
public:
    static constexpr std::size_t DefaultByteLimit = std::size_t(64) << 20;
    explicit PaintHistory(std::size_t byteLimit = DefaultByteLimit) : m_byteLimit(byteLimit) {}

    // A new step: it can be undone, and whatever could be redone is gone. A step that changed
    // nothing is no step: the history stays as it was, redo included.
    void record(PaintChange change);

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    // Give back the bitmap as it was before the last step, or as it was after the last step
    // undone, and tell which step that was; nullptr when there is nothing to undo or redo.
    const PaintChange* undo(Bitmap& bitmap);
    const PaintChange* redo(Bitmap& bitmap);
    // Drops every step: also when the picture was replaced in a way no change describes, after
    // which nothing before it could be undone correctly.
    void clear();
    // A step placed before every other: undoing the whole history ends by undoing it. It brings
    // back what lay on the map before the history began (a painting kept from an earlier visit),
    // so it is kept only where the history's memory allows.
    void recordOldest(PaintChange change);
    // How many steps were recorded (by record) since the history began or was cleared: whether
    // the user changed anything, undo and redo aside.
    std::size_t recorded() const { return m_recorded; }

    std::size_t undoSteps() const { return m_undo.size(); }
    std::size_t redoSteps() const { return m_redo.size(); }
    std::size_t bytes() const { return m_bytes; }
    std::size_t byteLimit() const { return m_byteLimit; }

    // Whether a step is being recorded: a step inside a step belongs to the outer one.
    bool stepOpen() const { return m_stepOpen; }
    void setStepOpen(bool open) { m_stepOpen = open; }

    // Told after every change of what can be undone or redone.
    std::function<void()> changed;

private:
    void notify();
    void dropOldestOverLimit();

    std::size_t m_byteLimit;
    std::deque<PaintChange> m_undo; // oldest first
    std::vector<PaintChange> m_redo; // the next step to redo last
    std::size_t m_bytes = 0;
    std::size_t m_recorded = 0;
    bool m_stepOpen = false;
};

// One step, for as long as it lives: what the bitmap's own fills change is collected as it
// happens; a step that puts a whole new picture in place ("Reset") compares the pictures
// instead. The step is recorded when the guard ends, also when a failure ends the action early,
// so that the history always describes the bitmap as it is.
class PaintingStep {
public:
    enum class Kind { Fills, WholePicture };
    PaintingStep(PaintHistory& history, Bitmap& bitmap, Kind kind = Kind::Fills);
    ~PaintingStep();
    PaintingStep(const PaintingStep&) = delete;
    PaintingStep& operator=(const PaintingStep&) = delete;

private:
    PaintHistory* m_history; // nullptr: inside another step, which records for both
    Bitmap& m_bitmap;
    Kind m_kind;
    ChangeCollector m_collector;
    Bitmap m_picture; // the picture before a whole-picture step (shared, never copied)
};
