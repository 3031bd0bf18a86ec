// The colour total commands of the menu "System", and the requests that keep the open total
// windows up to date: after a press those of the current colour, after an undo or a redo those of
// every colour it changed.
#include "app/form1.h"
#include "paint/records.h"
#include "platform/cursor.h"
#include "platform/regional.h"
#include "platform/windows.h"
#include "totals/sdlg.h"
#include "totals/totals.h"

#include <QAction>
#include <QApplication>

#include <algorithm>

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
    if (WorkSetAside())
        return;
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

void TForm1::ObnovSoucty(const std::vector<TColor>& colours)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* total = qobject_cast<TSDlg*>(window))
            if (std::binary_search(colours.begin(), colours.end(), total->Panel2Color()))
                total->PostRefresh();
}
