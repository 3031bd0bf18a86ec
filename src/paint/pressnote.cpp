// The note beside the pointer after a press that left a painted region as it was.
#include "app/form1.h"
#include "app/mapimage.h"
#include "paint/areanames.h"
#include "paint/presshint.h"

#include <QAction>

#include <utility>

void TForm1::ExplainPress(QPoint at)
{
    // Asked once the press is done: a press that changed nothing left the bitmap as it saw it,
    // and one that painted or cleared left silver or the current colour where the snap leads,
    // which need no word.
    const auto isRegion = [this](QPoint p) { return m_areaNames->labels().areaAt(p.x(), p.y()) != 0; };
    const auto isShown = [this](const PaletteEntry& entry) {
        for (QAction* item : PaletteItems())
            if (item->data().toInt() == entry.tag)
                return item->isVisible();
        return false;
    };
    if (const auto why = WhyPressChangesNothing(std::as_const(*m_image1).bitmap(), at, CurrentColor, isRegion, isShown))
        m_image1->noteAfterPress(*why);
}
