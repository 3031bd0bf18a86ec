#pragma once
#include <QString>

// Menu items made from names show the name literally: "&" is doubled in the caption. Reading a
// caption back as a name turns "&&" into "&" and drops a single "&" (an access-key mark).
QString MenuCaptionFor(const QString& name);
QString NameFromMenuCaption(const QString& caption);

// A fixed caption with an access key: "&" marks the first `key` in it (ignoring case), any "&"
// of its own doubled. A caption without `key` gets none.
QString WithAccessKey(const QString& caption, QChar key);
// The same with the first letter of the caption that is not among `taken` (case folded), which
// then takes it too: items made at run time get keys of their own in their menu.
QString WithFreeAccessKey(const QString& caption, QString& taken);
