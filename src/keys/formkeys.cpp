// The main window by keyboard: F10 opens the menu bar, and the map's regions take the focus,
// the map's window saying what a press does and how the view follows.
#include "app/form1.h"
#include "app/mapimage.h"
#include "app/mapview.h"
#include "keys/mapkeyboard.h"
#include "paint/records.h"
#include "paint/snap.h"
#include "platform/errors.h"

#include <QAction>
#include <QMenuBar>
#include <QShortcut>

void TForm1::CreateKeyboard()
{
    m_keys = new MapKeyboard(m_image1);
    m_keys->makeMap = [this]() -> std::unique_ptr<FocusMap> {
        if (Image1Tag() != 1 || MapBase.isEmpty())
            return nullptr;
        // The regions of the map as opened, whatever is painted on it now.
        Bitmap asOpened = Bitmap::load(MapBase + QStringLiteral(".bmp"));
        FormRecordCursor records(*this);
        const KeptCursor kept(records);
        return std::make_unique<FocusMap>(QuizMap(std::move(asOpened), records));
    };
    m_keys->press = [this](Qt::MouseButton button, QPoint at) { Image1PressAt(button, at); };
    // During a quiz the name would give the answer.
    m_keys->namesHidden = [this] { return WorkSetAside(); };
    m_keys->viewCentre = [this] {
        const QPoint centre = VisibleMap().center();
        return QPoint(BitmapCoordinate(centre.x(), ZoomX), BitmapCoordinate(centre.y(), ZoomY));
    };
    m_keys->follow = [this](QRect area, QPoint point) {
        if (MapScrolls())
            m_view->showArea(area, point);
    };

    // F10 opens the first menu the bar shows, as on the desktops that have no Alt key navigation.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("MenuKey1"));
    connect(menuKey, &QShortcut::activated, this, [this] {
        for (QAction* menu : MainMenu1->actions())
            if (menu->isVisible() && menu->isEnabled() && menu->menu()) {
                MainMenu1->setActiveAction(menu);
                return;
            }
    });
}
