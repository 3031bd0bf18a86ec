// The "Barva" menu: choosing the current colour.
#include "app/form1.h"
#include "paint/palette.h"

#include <QAction>

void TForm1::Zelen1Click(QAction* sender)
{
    // The colour comes back with the user's work; it is not chosen meanwhile.
    if (WorkSetAside())
        return;
    for (QAction* item : PaletteItems())
        item->setChecked(false);
    if (sender)
        sender->setChecked(true);
    if (const PaletteEntry* entry = PaletteByTag(sender ? sender->data().toInt() : 0))
        CurrentColor = entry->colour;
}

int TForm1::KolikMezer()
{
    return ColourIndex(CurrentColor);
}
