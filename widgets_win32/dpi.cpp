// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/dpi.h"

namespace widgets_win32 {
namespace {

// A call of user32 that older systems lack, looked up once.
template <typename Function> Function user32Call(const char *name)
{
    // user32 is already loaded, so its handle is merely looked up and needs no FreeLibrary. A name
    // the system does not export gives null, which callers must test.
    return reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// A null window means the whole screen; its device context must be released again.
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
    using GetDpiForWindowCall = UINT(WINAPI *)(HWND);
    static const auto getDpiForWindow = user32Call<GetDpiForWindowCall>("GetDpiForWindow");
    // GetDpiForWindow gives 0 for a handle that is not a window, so a missing call and a failed
    // one both lead to the desktop's density.
    const int dpi = getDpiForWindow ? int(getDpiForWindow(window)) : 0;
    return dpi > 0 ? dpi : desktopDpi();
}

RECT toPixels(const layout::TwipsRect &place, int dpi)
{
    const int left = layout::twipsToPixels(place.left, dpi);
    const int top = layout::twipsToPixels(place.top, dpi);
    // Width and height are converted on their own, so controls of equal size in twips stay equal
    // in pixels wherever they stand. At 96 dpi, 15 twips make a pixel: left 150 and width 300 give
    // 10 and 30 as the edges.
    return {left, top, left + layout::twipsToPixels(place.width, dpi), top + layout::twipsToPixels(place.height, dpi)};
}

SIZE frameSize(int clientTwipsWidth, int clientTwipsHeight, DWORD style, DWORD exStyle, int dpi)
{
    using AdjustCall = BOOL(WINAPI *)(RECT *, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = user32Call<AdjustCall>("AdjustWindowRectExForDpi");
    RECT frame{0, 0, layout::twipsToPixels(clientTwipsWidth, dpi), layout::twipsToPixels(clientTwipsHeight, dpi)};
    // The older call takes no density, so it serves only where the newer one is missing or fails.
    // FALSE says that the window has no menu bar.
    if (!adjustForDpi || !adjustForDpi(&frame, style, FALSE, exStyle, UINT(dpi)))
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    // The frame grows outwards from the client area, so left and top turn negative: {-8, -31, 308,
    // 208} is 316 x 239.
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void placeControl(HWND control, const layout::TwipsRect &place, int dpi)
{
    const RECT r = toPixels(place, dpi);
    SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

int movedToNewDpi(HWND window, WPARAM wParam, LPARAM lParam)
{
    const RECT *suggested = reinterpret_cast<const RECT *>(lParam);
    // Only the suggested corner is used: the window gets its size when it lays itself out at the
    // returned density.
    SetWindowPos(window, nullptr, suggested->left, suggested->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The low word holds the horizontal density; Windows gives the same value for the vertical one
    // in the high word.
    return LOWORD(wParam);
}

layout::Rect windowRect(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

layout::Rect workArea(HWND window)
{
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the structure's size is filled in first.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &r = monitor.rcWork;
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

} // namespace widgets_win32
