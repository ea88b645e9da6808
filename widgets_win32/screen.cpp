// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/screen.h"

#include "layout/twips.h"
#include "widgets_win32/systemcalls.h"

namespace widgets_win32 {

layout::Rect windowRect(HWND window)
{
    // Starts at zero, so that if the call fails the answer is an empty rectangle at the origin.
    RECT r{};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

layout::Rect workArea(HWND window)
{
    MONITORINFO monitor{};
    // GetMonitorInfoW refuses a structure whose size is not filled in first. The nearest monitor
    // is taken, so a window that lies off every screen still gets a work area.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &r = monitor.rcWork;
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

SIZE framedSize(int clientTwipsWidth, int clientTwipsHeight, DWORD style, DWORD exStyle, int dpi)
{
    // Windows 10's call for a density that may not be the desktop's.
    using AdjustCall = BOOL(WINAPI *)(RECT *, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = lookUp<AdjustCall>(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi");
    // The client area starts at 0,0 and the adjusting call moves the edges outwards, so left and
    // top turn negative. With 8-pixel borders a client 400 wide becomes -8 to 408, and the width
    // returned is 416.
    RECT frame{0, 0, layout::twipsToPixels(clientTwipsWidth, dpi), layout::twipsToPixels(clientTwipsHeight, dpi)};
    if (!adjustForDpi || !adjustForDpi(&frame, style, FALSE, exStyle, UINT(dpi)))
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

} // namespace widgets_win32
