// The items that follow the designed ones at the end of "System": undo and redo of the
// painting, and the picture of the map. They come after a separator of their own, so every item
// before them keeps its place.
#include "app/form1.h"
#include "paint/history.h"
#include "platform/errors.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

void TForm1::CreateUndoAndPictureItems()
{
    const auto item = [this](const char* name, const QString& caption, QList<QKeySequence> keys,
                             void (TForm1::*handler)(QAction*)) {
        QAction* a = System1->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setData(0);
        a->setShortcuts(keys);
        // The keys act from every window of the program (a fact card or a total window in front
        // of the map), not only from the main window; a modal window still blocks them.
        a->setShortcutContext(Qt::ApplicationShortcut);
        connect(a, &QAction::triggered, this, [this, a, handler] { RunGuarded([&] { (this->*handler)(a); }); });
        return a;
    };
    const auto separator = [this](const char* name) {
        QAction* a = System1->addSeparator();
        a->setObjectName(QLatin1String(name));
        a->setData(0);
        return a;
    };

    N3 = separator("N3");
    Zpt1 = item("Zpt1", QStringLiteral("&Zpět"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &TForm1::Zpt1Click);
    Znovu1 = item("Znovu1", QStringLiteral("Z&novu"),
                  {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                  &TForm1::Znovu1Click);
    N4 = separator("N4");
    Uloitobrzek1 = item("Uloitobrzek1", QStringLiteral("&Uložit obrázek…"), {QKeySequence(Qt::CTRL | Qt::Key_E)},
                        &TForm1::Uloitobrzek1Click);
    Tisk1 = item("Tisk1", QStringLiteral("&Tisk…"), {QKeySequence(Qt::CTRL | Qt::Key_P)}, &TForm1::Tisk1Click);

    m_history = std::make_unique<PaintHistory>();
    m_history->changed = [this] { UpdateUndoItems(); };
    UpdateUndoItems();
}

// Undo and redo are offered only when there is something to undo or redo.
void TForm1::UpdateUndoItems()
{
    // During a quiz the history waits untouched with the user's map.
    Zpt1->setEnabled(m_history->canUndo() && !WorkSetAside());
    Znovu1->setEnabled(m_history->canRedo() && !WorkSetAside());
}

PaintHistory& TForm1::History()
{
    return *m_history;
}
