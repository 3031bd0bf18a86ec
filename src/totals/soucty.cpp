// The colour total commands of the menu "System", and the request that keeps the open total
// windows of the current colour up to date.
#include "app/form1.h"
#include "paint/records.h"
#include "platform/cursor.h"
#include "platform/regional.h"
#include "platform/windows.h"
#include "totals/sdlg.h"
#include "totals/totals.h"

#include <QAction>

void TForm1::Souetrozlohy1Click(QAction*)
{
    Soucty(AreaColumn);
}

void TForm1::Souetobyvatel1Click(QAction*)
{
    Soucty(PopulationColumn);
}

void TForm1::Soucty(std::string_view column)
{
    CursorGuard hourglass;
    if (Image1Tag() <= 0)
        return;
    const bool population = column == PopulationColumn;
    FormRecordCursor records(*this);
    const double total = ColourTotal(records, MapBitmap(), CurrentColor, column);
    MessagesBox(TotalFigure(total, population, DecimalSeparator()), population);
}

void TForm1::MessagesBox(const std::string& text, bool isPopulation)
{
    // Owned by the application: a top-level window of its own that outlives no main window
    // (opening a map closes it) and keeps no program alive.
    auto* dialog = new TSDlg();
    dialog->setWindowTitle(TotalCaption(isPopulation, KolikMezer()));
    dialog->setLabel1Text(isPopulation ? text : text + std::string(TSDlg::Label1DesignText));
    dialog->setPanel2Color(CurrentColor);
    dialog->show();
}

void TForm1::TestOken()
{
    const int index = KolikMezer();
    for (bool population : {false, true})
        if (QWidget* window = windows::FindWindow(TotalCaption(population, index)))
            windows::PostMessage(window, windows::RecomputeMessage);
}
