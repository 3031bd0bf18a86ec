// "Zpět" and "Znovu" of the menu "System": the painting one step back or forward. A step may
// have painted in any colour, so the open total windows of every colour it changed refresh.
#include "app/form1.h"
#include "paint/history.h"

void TForm1::Zpt1Click(QAction*)
{
    if (Image1Tag() <= 0 || WorkSetAside())
        return;
    if (const PaintChange* step = History().undo(MapBitmap()))
        ObnovSoucty(step->colours());
}

void TForm1::Znovu1Click(QAction*)
{
    if (Image1Tag() <= 0 || WorkSetAside())
        return;
    if (const PaintChange* step = History().redo(MapBitmap()))
        ObnovSoucty(step->colours());
}
