// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/tooltips.h"

#include "widgets_win32/text.h"

#include <commctrl.h>

#include <string>

namespace widgets_win32 {

// Creates one tooltip window for an owner and registers controls with it: the handle
// makeTooltips() returns goes into each addTooltip() call.
HWND makeTooltips(HWND owner)
{
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    // TTS_ALWAYSTIP shows tips even while the owner is inactive; TTS_NOPREFIX keeps an ampersand
    // in the text.
    return CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

void addTooltip(HWND tooltips, HWND owner, HWND control, std::string_view text)
{
    std::wstring shown = wide(text); // the tooltip keeps a copy
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND makes uId a window handle; TTF_SUBCLASS lets the tooltip watch that control's
    // mouse messages itself, so no message loop has to relay them.
    tool.uFlags = TTF_SUBCLASS | TTF_IDISHWND;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = shown.data();
    SendMessageW(tooltips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

} // namespace widgets_win32
