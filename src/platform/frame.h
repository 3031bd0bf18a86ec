#pragma once
#include <QSize>

// One fixed model of a window frame, independent of the window manager, so that every size and
// placement formula gives the same client area everywhere: the outer size is the client area
// plus 6 pixels wide and 29 high, plus the menu bar where the window has one.
namespace frame {
constexpr int ExtraWidth = 6;
constexpr int ExtraHeight = 29;
constexpr int MenuBarHeight = 20;

constexpr int OuterWidth(int clientWidth) { return clientWidth + ExtraWidth; }
constexpr int OuterHeight(int clientHeight, bool menu = false)
{
    return clientHeight + ExtraHeight + (menu ? MenuBarHeight : 0);
}
constexpr int ClientWidth(int outerWidth) { return outerWidth - ExtraWidth; }
constexpr int ClientHeight(int outerHeight, bool menu = false)
{
    return outerHeight - ExtraHeight - (menu ? MenuBarHeight : 0);
}
} // namespace frame
