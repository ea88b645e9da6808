// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Keeping a window off the taskbar on Windows, without tying it to another
// of the program's windows.
#pragma once

#include <windows.h>

namespace platform {

// Windows gives a taskbar button to every visible window without an owner.
// A window owned by this one, which is never shown, has none, and belongs
// to no window that the user may close first.
HWND taskbarlessOwner();

} // namespace platform
