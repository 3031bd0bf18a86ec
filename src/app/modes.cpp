// The modes that set the user's work aside (the quiz and the like): one at a time, started and
// ended here, and the one guard that every command of the user's work asks.
#include "app/asidemode.h"
#include "app/form1.h"
#include "platform/errors.h"
#include "totals/sdlg.h"

bool TForm1::WorkSetAside() const
{
    return m_mode != nullptr;
}

void TForm1::StartMode(const std::function<std::unique_ptr<AsideMode>()>& make)
{
    // The running mode puts the user's work back before the next one sets it aside.
    EndMode();
    m_mode = make();
    if (m_mode)
        connect(m_mode.get(), &AsideMode::endRequested, this, [this] { RunGuarded([&] { EndMode(); }); });
    UpdateUndoItems();
    UpdateModeItems();
    UpdateKartogramItems();
}

void TForm1::EndMode()
{
    if (!m_mode)
        return;
    // The mode may be ending from one of its own controls: it is deleted once that has returned.
    // It is no longer the running mode while it puts the work back.
    AsideMode* mode = m_mode.release();
    mode->end();
    mode->deleteLater();
    UpdateUndoItems();
    UpdateModeItems();
    UpdateKartogramItems();
    // Total windows asked to refresh while the work was aside answer now, on the user's map.
    DeliverDeferredTotals();
}
