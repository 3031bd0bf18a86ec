#pragma once
// The fact card's labels as assistive technology reads them: each a field with a name
// ("Rozloha", "Obyvatel") and the value the card shows, instead of one run of text.
#include <QString>

class TInfoForm;

struct CardField {
    QString name;
    QString value;
};

// The field a label shows: the words before its first ": " name it and the rest is the value
// ("Rozloha:  100 km²" is "Rozloha" and "100 km²"); a text without one is all value, named
// `fallback`. Runs of spaces read as one.
CardField CardFieldOf(const QString& shown, const QString& fallback);

// Names every field label of a filled card after what it shows now.
void NameCardFields(TInfoForm& card);
