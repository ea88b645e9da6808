// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Where windows and controls are on the screen, as the rules that place
// windows take them, and the frame a window will have.
#pragma once

#include "layout/geometry.h"

#include <windows.h>

namespace widgets_win32 {

// Where `window` is on the screen, frame included.
layout::Rect windowRect(HWND window);
// The work area of the screen `window` is on.
layout::Rect workArea(HWND window);
// The size of a window whose client area is `clientTwipsWidth` x
// `clientTwipsHeight` twips, with its frame and title bar, at `dpi`.
// Windows says what frame a style gives before the window is made.
SIZE framedSize(int clientTwipsWidth, int clientTwipsHeight, DWORD style, DWORD exStyle, int dpi);

} // namespace widgets_win32
