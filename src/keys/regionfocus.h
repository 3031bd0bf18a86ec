#pragma once
// Where the keyboard focus goes on a map: pure, over the regions' seed points, names and common
// borders, so that every move is decided without a window.
#include <QPoint>
#include <QString>

#include <vector>

// A region the keyboard can focus.
struct FocusRegion {
    QPoint seed;                 // its seed point, in bitmap coordinates
    QString name;
    std::vector<int> neighbours; // indexes of the regions sharing a border with it
};

enum class FocusStep { Left, Right, Up, Down, First, Last };

// The region a step leads to from `current` (an index, -1 for none); -1 when there is none.
// An arrow goes to the nearest region in its direction by seed points: first among those within
// 45 degrees of it, then among those lying that way at all (at most twice as far across the
// arrow as along it); in each, a region sharing a border with `current` comes before one that
// does not, and a nearer one (the distance along the arrow plus twice the distance across it)
// before a farther one; of equals the first by index.
// An arrow leading nowhere stays on `current`. With nothing focused an arrow takes the region
// whose seed point lies nearest `origin`. First and Last take the first and the last of `order`
// (indexes, the order Home and End follow).
int StepFocus(const std::vector<FocusRegion>& regions, int current, FocusStep step, QPoint origin,
              const std::vector<int>& order);

// The region typed letters lead to: the next one after `current` in `order` whose name starts
// with `typed` (ignoring case), coming round to the start; a longer `typed`, being typed on,
// may stay on `current` when it still matches. The same letter typed again and again goes on
// to the next region of that letter. -1 when no name starts so.
int FocusByLetters(const std::vector<FocusRegion>& regions, int current, const QString& typed,
                   const std::vector<int>& order);

// What names the focused region to someone who cannot see the outline: its name, or, where the
// name is the answer asked for, only its place in `order` ("území 12 z 53").
QString FocusAnnouncement(const std::vector<FocusRegion>& regions, int current, const std::vector<int>& order,
                          bool nameHidden);
