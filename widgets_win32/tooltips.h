// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Tooltips: a short text shown when the mouse rests on a control.
#pragma once

#include <windows.h>

#include <string_view>

namespace widgets_win32 {

// The tooltip window that serves the controls of `owner`.
HWND makeTooltips(HWND owner);

// Shows `text` (UTF-8) when the mouse rests on `control`, a child of `owner`.
void addTooltip(HWND tooltips, HWND owner, HWND control, std::string_view text);

} // namespace widgets_win32
