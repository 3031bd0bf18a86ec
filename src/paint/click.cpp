// A press on the map image: paints or clears the clicked region with its parts, and opens its
// fact card for the right button.
#include "app/asidemode.h"
#include "app/form1.h"
#include "paint/mapstep.h"
#include "paint/press.h"
#include "paint/records.h"
#include "paint/snap.h"

void TForm1::Image1MouseDown(Qt::MouseButton button, int x, int y)
{
    // The map knows three buttons; any other (a mouse's back and forward) does nothing at all.
    if (button != Qt::LeftButton && button != Qt::MiddleButton && button != Qt::RightButton)
        return;
    if (Image1Tag() <= 0)
        return;
    // While a quiz (or another mode) runs a press is its own, whatever the button; it paints
    // nothing and opens no card.
    if (WorkSetAside()) {
        Mode()->press(x, y);
        return;
    }
    Image1PressAt(button, QPoint(BitmapCoordinate(x, ZoomX), BitmapCoordinate(y, ZoomY)));
}

void TForm1::Image1PressAt(Qt::MouseButton button, QPoint at)
{
    if (button != Qt::LeftButton && button != Qt::MiddleButton && button != Qt::RightButton)
        return;
    if (Image1Tag() <= 0)
        return;
    if (WorkSetAside()) {
        Mode()->pressAt(at);
        return;
    }
    const PaintingStep step = MapPaintingStep(*this);
    const bool right = button == Qt::RightButton;
    FormRecordCursor records(*this);
    const PressResult result = PressAt(MapBitmap(), records, CurrentColor, right, at);
    if (result.recordFound && right && CurrentRecord > 0)
        ZobrazInfo();
    TestOken();
    ExplainPress(at);
}
