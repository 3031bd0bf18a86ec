// The name under the pointer: the areas of the map as opened, named once per opening.
#include "app/form1.h"
#include "app/mapimage.h"
#include "paint/areanames.h"
#include "paint/records.h"
#include "paint/snap.h"
#include "platform/errors.h"

void TForm1::NameMapAreas(bool newBitmap)
{
    // A new bitmap is still as stored; the same map chosen again keeps the areas numbered when
    // it was opened, as its painting would hide them now, and only takes the names afresh.
    if (newBitmap)
        m_areaNames->label(m_image1->bitmap());
    FormRecordCursor records(*this);
    try {
        m_areaNames->name(records);
    } catch (const OrbeliaError&) {
        // A table that fails here fails the opening's own reading next, which reports it.
    }
    m_image1->setMouseTracking(true);
}

QString TForm1::NameUnderPointer(int x, int y) const
{
    // During a quiz the name would give the answer.
    if (Image1Tag() <= 0 || WorkSetAside())
        return {};
    // The same bitmap pixel a press at this point starts from.
    return m_areaNames->nameAt(BitmapCoordinate(x, ZoomX), BitmapCoordinate(y, ZoomY));
}
