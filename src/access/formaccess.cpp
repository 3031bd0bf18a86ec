// The main window for assistive technology: the map's accessible interface, and every press on
// the map, by mouse or key, watched for what it changed.
#include "access/mapaccess.h"
#include "access/mapaccessible.h"
#include "app/form1.h"
#include "app/mapimage.h"
#include "keys/mapkeyboard.h"

void TForm1::CreateAccess()
{
    InstallMapAccessible();
    auto* access = new MapAccess(*this, *m_keys);
    if (auto mouse = m_image1->onMouseDown)
        m_image1->onMouseDown = [access, mouse](Qt::MouseButton b, int x, int y) {
            access->watchPress([&] { mouse(b, x, y); });
        };
    if (auto key = m_keys->press)
        m_keys->press = [access, key](Qt::MouseButton b, QPoint at) { access->watchPress([&] { key(b, at); }); };
}
