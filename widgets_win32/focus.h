// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Where the keyboard's focus goes when a window is left and entered again.
// A window made without the dialog manager does not remember its focused
// control by itself: coming back to it with Alt+Tab or a click on its title
// would leave the focus nowhere.
#pragma once

#include <windows.h>

namespace widgets_win32 {

// A window's answer to WM_ACTIVATE: leaving it keeps the control that had
// the focus in `focus`; coming back gives it the focus again.
void keepFocusAcrossActivation(HWND window, WPARAM wParam, HWND &focus);

} // namespace widgets_win32
