// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/dpi.h"

#include "widgets_win32/systemcalls.h"

namespace widgets_win32 {
namespace {

// Finds a window's density and turns places in twips into pixels at it. windowDpi() prefers the
// window's own value and falls back on the desktop's. On a change of density movedToNewDpi() moves
// the window but leaves its size to the caller.
int desktopDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

} // namespace

int windowDpi(HWND window)
{
    // Looked up once, at the first call; null on systems without the function.
    static const auto getDpiForWindow =
        lookUp<UINT(WINAPI *)(HWND)>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    const int dpi = getDpiForWindow ? int(getDpiForWindow(window)) : 0;
    return dpi > 0 ? dpi : desktopDpi();
}

RECT toPixels(const layout::TwipsRect &place, int dpi)
{
    const int left = layout::twipsToPixels(place.left, dpi);
    const int top = layout::twipsToPixels(place.top, dpi);
    // The size is converted by itself, not as the difference of two converted edges, so controls
    // of equal size in twips stay equal in pixels wherever they stand.
    return {left, top, left + layout::twipsToPixels(place.width, dpi), top + layout::twipsToPixels(place.height, dpi)};
}

void placeControl(HWND control, const layout::TwipsRect &place, int dpi)
{
    const RECT r = toPixels(place, dpi);
    SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

int movedToNewDpi(HWND window, WPARAM wParam, LPARAM lParam)
{
    const RECT *suggested = reinterpret_cast<const RECT *>(lParam);
    SetWindowPos(window, nullptr, suggested->left, suggested->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return LOWORD(wParam);
}

} // namespace widgets_win32
