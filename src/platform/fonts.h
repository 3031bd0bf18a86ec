#pragma once
#include <QFont>
#include <QString>

// The fonts the windows are designed in are fonts of another desktop. Each resolves here to an
// installed font of the same size and style: Arial and MS Sans Serif to Liberation Sans, Times
// New Roman to Liberation Serif (both metric compatible), Wingdings to DejaVu Sans, which has
// the telephone sign. The size is the character height in pixels.
enum FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = Bold | Italic };

QFont DesignFont(const QString& family, int pixelSize, int style = Regular);
