// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The windows' places in pixels of the screen they are on. The program says
// in its manifest that it follows each screen's density itself (per-monitor,
// version 2), so a window asks for its own density and is told when it
// changes (WM_DPICHANGED). The calls for that came with Windows 10; on older
// systems the whole desktop's density stands in.
#pragma once

#include "layout/geometry.h"
#include "layout/twips.h"

#include <windows.h>

namespace widgets_win32 {

// The dots per inch of the screen `window` is on.
int windowDpi(HWND window);

// A place in twips, in pixels at `dpi`.
RECT toPixels(const layout::TwipsRect &place, int dpi);

// The size of a window whose client area is `clientTwipsWidth` x
// `clientTwipsHeight` twips, with its frame and title bar, at `dpi`.
SIZE frameSize(int clientTwipsWidth, int clientTwipsHeight, DWORD style, DWORD exStyle, int dpi);

// Places `control` at `place`, at `dpi`.
void placeControl(HWND control, const layout::TwipsRect &place, int dpi);

// A window's answer to WM_DPICHANGED: it goes where Windows suggests, and
// the new density comes back for the window to lay itself out again.
int movedToNewDpi(HWND window, WPARAM wParam, LPARAM lParam);

// Where `window` is on the screen, frame included, and the work area of the
// screen it is on, as the rules that place windows take them.
layout::Rect windowRect(HWND window);
layout::Rect workArea(HWND window);

} // namespace widgets_win32
