// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Where the keyboard's focus goes when a window is left and entered again.
// A window made without the dialog manager does not remember its focused
// control by itself: coming back to it with Alt+Tab or a click on its title
// would leave the focus nowhere. And a picture that is a tab stop shows no
// focus by itself.
#pragma once

#include <windows.h>

namespace widgets_win32 {

// A window's answer to WM_ACTIVATE: leaving it keeps the control that had
// the focus in `focus`; coming back gives it the focus again.
void keepFocusAcrossActivation(HWND window, WPARAM wParam, HWND &focus);

// While `control` has the focus, the system's focus rectangle is drawn just
// inside its edges, unless the system hides focus cues until a key is used.
void showFocusOf(HWND control);

} // namespace widgets_win32
