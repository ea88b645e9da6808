// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Windows gives a taskbar button to every visible window without an owner.
// As the window must keep no owner among the program's own windows, it is
// given a hidden one that nobody sees, which keeps it off the taskbar.
#include "platform/taskbar.h"

#include <QWidget>

#include <windows.h>

namespace platform {

void keepOffTaskbar(QWidget *window)
{
    static const HWND hiddenOwner =
        CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(reinterpret_cast<HWND>(window->winId()), GWLP_HWNDPARENT,
                      reinterpret_cast<LONG_PTR>(hiddenOwner));
}

// Windows has no window types beyond the dialog that ownerlessWindowType()
// already makes it.
void typeAsDialog(QWidget *)
{}

// Only a dialog goes without an icon in its title bar; its owner is the
// hidden one above either way.
Qt::WindowType ownerlessWindowType()
{
    return Qt::Dialog;
}

} // namespace platform
