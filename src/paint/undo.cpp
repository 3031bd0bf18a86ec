// "Zpět" and "Znovu" of the menu "System": the painting one step back or forward. The open
// total windows of the current colour are asked to recompute, as after a press.
#include "app/form1.h"
#include "paint/history.h"

void TForm1::Zpt1Click(QAction*)
{
    if (Image1Tag() <= 0 || QuizRunning() || !History().undo(MapBitmap()))
        return;
    TestOken();
}

void TForm1::Znovu1Click(QAction*)
{
    if (Image1Tag() <= 0 || QuizRunning() || !History().redo(MapBitmap()))
        return;
    TestOken();
}
