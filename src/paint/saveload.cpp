// "Save" and "Load" of the menu "System": the colouring of the open map in its colouring file
// (MapBase + ".sav", or the user's own where the program folder is not the user's to write).
#include "app/form1.h"
#include "paint/colouring.h"
#include "paint/mapstep.h"
#include "paint/records.h"
#include "platform/files.h"
#include "platform/windows.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {

// A load paints with each line's colour for a moment; the current colour and the cursor are
// set back however the load ends.
class LoadState {
public:
    explicit LoadState(TForm1& form) : m_form(form), m_colour(form.CurrentColor) {}
    ~LoadState()
    {
        m_form.CurrentColor = m_colour;
        m_form.CurrentRecord = 0;
    }
    LoadState(const LoadState&) = delete;
    LoadState& operator=(const LoadState&) = delete;

private:
    TForm1& m_form;
    TColor m_colour;
};

} // namespace

void TForm1::Save1Click(QAction*)
{
    if (Image1Tag() <= 0 || WorkSetAside())
        return;
    const QString path = ColouringFile(MapBase, ColouringUse::Save);
    // The user's data folder may not exist yet (where it cannot be made, the write below fails
    // with the reason); the program folder is never made.
    const QString folder = QFileInfo(path).absolutePath();
    if (folder != QFileInfo(MapBase).absolutePath())
        QDir().mkpath(folder);
    FormRecordCursor records(*this);
    const std::vector<SavedColour> colouring = CollectColouring(records, MapBitmap());
    // The old file stays until the new one is complete: a failed save loses nothing.
    WriteFileAtomically(path, WriteColouring(colouring));

    windows::ShowSavedTo(this, QStringLiteral("SavedBox"), QStringLiteral("Vybarvení uloženo"), path);
}

void TForm1::Load1Click(QAction*)
{
    if (Image1Tag() <= 0 || WorkSetAside())
        return;
    const QString path = ColouringFile(MapBase, ColouringUse::Load);
    if (!FileExists(path))
        return;
    const PaintingStep step = MapPaintingStep(*this);
    LoadState restore(*this);
    const std::vector<SavedColour> lines = ReadColouring(ReadFileBytes(path));
    for (const SavedColour& line : lines) {
        CurrentColor = line.colour;
        CurrentRecord = line.record;
        Obarvit(CSV_Int("X"), CSV_Int("Y"));
    }
}
