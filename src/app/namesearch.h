#pragma once
#include <QString>
#include <QStringList>

#include <vector>

// How the search field compares what the user types with region names: both lose their accents
// and their case, and the typed text must begin a word of the name, so that "cesk" finds
// "Česko" and "ameri" finds "Spojené státy americké".

// The text as the search compares it: decomposed, combining marks dropped, case folded. The few
// letters whose mark is part of the letter itself (ł, đ, ø) become their base letter too.
QString SearchKey(const QString& text);

// Whether `typed` (its leading blanks ignored) begins at a word start of `name`: at the name's
// first character or after any character that is neither a letter nor a digit. It may run on
// over several words ("spojene st"). An empty `typed` matches nothing.
bool MatchesFromWordStart(const QString& name, const QString& typed);

// The positions of the names that `typed` matches, in the order of `names`.
std::vector<int> MatchingNames(const QStringList& names, const QString& typed);
