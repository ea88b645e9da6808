// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// On X11 a window stays off the taskbar through the _NET_WM_STATE_SKIP_TASKBAR
// state, which Qt does not offer; it is set before the window is mapped, and
// Qt keeps the states it finds there when it adds its own. Its type comes
// from _NET_WM_WINDOW_TYPE, which Qt makes "dialog" only for a window it also
// makes transient for another; so the type is set here too, after Qt has
// written its own when it made the native window. Other window systems
// (Wayland, offscreen) are left as they are.
#include "platform/taskbar_qt.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return value;
}

// Sets the atom-list property `name` of `window`'s native window to the one
// atom `value`; nothing off X11.
void setAtomProperty(QWidget *window, const char *name, const char *value)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t property = atom(connection, name);
    const xcb_atom_t item = atom(connection, value);
    if (property == XCB_ATOM_NONE || item == XCB_ATOM_NONE)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32, 1, &item);
    xcb_flush(connection);
}

} // namespace

void keepOffTaskbar(QWidget *window)
{
    setAtomProperty(window, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR");
}

void typeAsDialog(QWidget *window)
{
    setAtomProperty(window, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG");
}

// Not a dialog to Qt: X11 makes a dialog without a parent transient for the
// program's hidden leader window, and window managers then hold it above the
// converter as the converter's dialog. typeAsDialog() gives it the dialog's
// type without that. It sets no icon of its own, so its title bar has none
// to show.
Qt::WindowType ownerlessWindowType()
{
    return Qt::Window;
}

} // namespace platform
