#pragma once
#include <QString>

// Menu items made from names show the name literally: "&" is doubled in the caption. Reading a
// caption back as a name turns "&&" into "&" and drops a single "&" (an access-key mark).
QString MenuCaptionFor(const QString& name);
QString NameFromMenuCaption(const QString& caption);
