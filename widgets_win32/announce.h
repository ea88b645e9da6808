// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// A UI Automation notification: words that screen readers which read UI
// Automation speak at once, wherever the focus is. When the windows use it
// is written in resultteller_win32.h.
#pragma once

#include <windows.h>

#include <string_view>

namespace widgets_win32 {

// Announces `words` on behalf of `control` through UI Automation, where the
// system offers notifications, and says whether it did; elsewhere (Windows 7
// and 8, Wine) it does nothing.
bool announce(HWND control, std::string_view words);

} // namespace widgets_win32
