// Painting a record and its parts: at a point, through the parts walk, and from the region menu.
#include "app/form1.h"
#include "paint/areas.h"
#include "paint/mapstep.h"
#include "paint/partswalk.h"
#include "paint/records.h"
#include "platform/captions.h"
#include "platform/text.h"

#include <QAction>

namespace {
constexpr std::size_t MaxCaptionLength = 255;
}

void TForm1::Obarvit(int X, int Y)
{
    ToggleArea(MapBitmap(), X, Y, CurrentColor);
}

void TForm1::SttyRegiony1Click(QAction* sender)
{
    // A region item can still be reached while the menu is out of reach (the search field queues
    // it): while the user's work is set aside it would paint the wrong map and tell an answer.
    if (!sender || sender->data().toInt() <= 0 || WorkSetAside())
        return;
    const PaintingStep step = MapPaintingStep(*this);
    std::string name = ToCp1250(NameFromMenuCaption(sender->text()));
    if (name.size() > MaxCaptionLength)
        name.resize(MaxCaptionLength);
    CurrentRecord = 0;
    // An item whose name no record carries chooses nothing: there is no region to paint, no
    // parts to walk and no card to show.
    if (!CSV_Locate("Nazev", name))
        return;
    Obarvit(CSV_Int("X"), CSV_Int("Y"));
    const int top = CurrentRecord;
    FormRecordCursor records(*this);
    WalkParts(records, top, [this] { Obarvit(CSV_Int("X"), CSV_Int("Y")); });
    CurrentRecord = top;
    ZobrazInfo();
}
