// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The windows' places in pixels of the screen they are on. The program says
// in its manifest that it follows each screen's density itself (per-monitor,
// version 2), so a window asks for its own density and is told when it
// changes (WM_DPICHANGED). The calls for that came with Windows 10; on older
// systems the whole desktop's density stands in. The Qt windows need none of
// this: Qt scales their pixels itself.
#pragma once

#include "layout/twips.h"

#include <windows.h>

namespace widgets_win32 {

// The dots per inch of the screen `window` is on.
int windowDpi(HWND window);

// A place in twips, in pixels at `dpi`.
RECT toPixels(const layout::TwipsRect &place, int dpi);

// Places `control` at `place`, at `dpi`.
void placeControl(HWND control, const layout::TwipsRect &place, int dpi);

// A window's answer to WM_DPICHANGED: it goes where Windows suggests, and
// the new density comes back for the window to lay itself out again.
int movedToNewDpi(HWND window, WPARAM wParam, LPARAM lParam);

} // namespace widgets_win32
