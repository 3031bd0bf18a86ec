#pragma once
// The regions of a map as the keyboard moves over them: those a quiz asks about (a top-level
// record with a name and an area of its own on the map as opened), with their seed points,
// names, common borders and pixels, in the order of the region menu.
#include "keys/regionfocus.h"
#include "keys/regionshape.h"
#include "quiz/quizmap.h"

#include <QPoint>
#include <QRect>

#include <vector>

class FocusMap {
public:
    explicit FocusMap(QuizMap map);

    const std::vector<FocusRegion>& regions() const { return m_regions; }
    int count() const { return static_cast<int>(m_regions.size()); }
    int record(int index) const;
    // Home and End follow the region menu (by name); where the names must not show, they follow
    // the map, top to bottom and left to right by seed points, which tells nothing of the name.
    const std::vector<int>& menuOrder() const { return m_menuOrder; }
    const std::vector<int>& mapOrder() const { return m_mapOrder; }
    const std::vector<int>& order(bool namesHidden) const { return namesHidden ? m_mapOrder : m_menuOrder; }

    // The pixels of region `index` (all its areas: its own, its pieces' and its parts', the
    // border lines between them filled in), and where the mask lies on the map.
    struct Shape {
        Mask mask;
        QRect area; // on the map, in bitmap coordinates
    };
    Shape shape(int index) const;
    // The box round the areas of region `index`, in bitmap coordinates: Shape's area, without
    // making its mask.
    QRect box(int index) const;

private:
    QuizMap m_map;
    std::vector<FocusRegion> m_regions;
    std::vector<int> m_records;
    std::vector<int> m_menuOrder;
    std::vector<int> m_mapOrder;
};
