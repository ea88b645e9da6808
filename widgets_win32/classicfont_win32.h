// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The font the windows were laid out in, made anew for each screen density.
#pragma once

#include "layout/classicfont.h"

#include <windows.h>

#include <string_view>

namespace widgets_win32 {

// The face the windows were laid out with (layout/classicfont.h) at
// `pointSize` for `dpi`; Windows maps the name to its own sans-serif where
// that face is not installed.
HFONT classicFont(int pointSize, int dpi);

// The windows' own font, for every control that does not choose another.
inline HFONT classicWindowFont(int dpi)
{
    return classicFont(layout::WindowPointSize, dpi);
}

// Gives `control` the font `font`, without redrawing it before it is shown.
inline void setFont(HWND control, HFONT font)
{
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

} // namespace widgets_win32
