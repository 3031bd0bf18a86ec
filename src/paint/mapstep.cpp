#include "paint/mapstep.h"

#include "app/form1.h"

PaintingStep MapPaintingStep(TForm1& form, PaintingStep::Kind kind)
{
    return PaintingStep(form.History(), form.MapBitmap(), kind);
}
