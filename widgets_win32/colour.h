// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The rules' colours as the Windows API's.
#pragma once

#include "layout/rgb.h"

#include <windows.h>

namespace widgets_win32 {

inline COLORREF colour(layout::Rgb rgb)
{
    return RGB(rgb.red, rgb.green, rgb.blue);
}

} // namespace widgets_win32
