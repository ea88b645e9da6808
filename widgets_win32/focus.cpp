// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/focus.h"

namespace widgets_win32 {

void keepFocusAcrossActivation(HWND window, WPARAM wParam, HWND &focus)
{
    if (LOWORD(wParam) == WA_INACTIVE)
        focus = GetFocus();
    else if (focus && IsChild(window, focus))
        SetFocus(focus);
}

} // namespace widgets_win32
