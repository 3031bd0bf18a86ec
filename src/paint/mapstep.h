#pragma once
// A painting step on the main window's map: what a press, a region item, "Load" or "Reset"
// changes becomes one step of the window's undo history.
#include "paint/history.h"

class TForm1;

PaintingStep MapPaintingStep(TForm1& form, PaintingStep::Kind kind = PaintingStep::Kind::Fills);
