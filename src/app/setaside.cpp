#include "app/setaside.h"

#include "app/form1.h"
#include "app/mapimage.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolTip>

SetAside::SetAside(TForm1& form)
    : m_form(form), m_painting(form.Image1()->bitmap()), m_colour(form.CurrentColor), m_record(form.CurrentRecord)
{
    // Commands that would paint, save, load, undo, total or show the facts (which give answers).
    for (QAction* item : {form.Reset1, form.Load1, form.Save1, form.Souetrozlohy1, form.Souetobyvatel1, form.Zpt1,
                          form.Znovu1, form.Uloitobrzek1, form.Tisk1, form.SttyRegiony1->menuAction(), form.Barva1->menuAction(),
                          form.Poad1->menuAction(), form.Svt1->menuAction()}) {
        m_items.push_back({item, item->isEnabled()});
        item->setEnabled(false);
    }
    // Cards, lists and total windows would tell the answers; they wait, hidden, where they are.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w == &form || !w->isVisible() || type == Qt::Popup || type == Qt::ToolTip)
            continue;
        m_windows.push_back({w, w->geometry()});
        w->hide();
    }
    QToolTip::hideText();
}

SetAside::~SetAside()
{
    m_form.Image1()->setBitmap(m_painting);
    m_form.CurrentColor = m_colour;
    m_form.CurrentRecord = m_record;
    for (const auto& [item, enabled] : m_items)
        if (item)
            item->setEnabled(enabled);
    for (const Window& w : m_windows)
        if (w.window) {
            w.window->show();
            w.window->setGeometry(w.geometry);
        }
}
