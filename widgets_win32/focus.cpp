// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/focus.h"

#include <commctrl.h>

namespace widgets_win32 {
namespace {

// Keeps the keyboard focus through a window's deactivation and draws a focus rectangle on controls
// that show none. The window passes its WM_ACTIVATE and a handle it stores; the drawing is a
// subclass that repaints the control when its focus or cue state changes and removes itself at
// WM_NCDESTROY.
constexpr UINT_PTR FocusCueId = 0xF0C5;

LRESULT CALLBACK drawFocus(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE:
        InvalidateRect(control, nullptr, TRUE);
        break;
    case WM_PAINT:
        if (GetFocus() == control && !(SendMessageW(control, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
            // The rectangle is drawn by inverting: the whole control is
            // painted afresh under it, so that no part is inverted twice.
            InvalidateRect(control, nullptr, TRUE);
            // The control paints first and validates its area; the rectangle then goes on top
            // through a separate device context.
            const LRESULT painted = DefSubclassProc(control, message, wParam, lParam);
            RECT client;
            GetClientRect(control, &client);
            const HDC dc = GetDC(control);
            DrawFocusRect(dc, &client);
            ReleaseDC(control, dc);
            return painted;
        }
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(control, drawFocus, FocusCueId);
        break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace

// The stored handle is used only while it is still a child of `window`, so a control destroyed in
// the meantime is not given the focus.
void keepFocusAcrossActivation(HWND window, WPARAM wParam, HWND &focus)
{
    if (LOWORD(wParam) == WA_INACTIVE)
        focus = GetFocus();
    else if (focus && IsChild(window, focus))
        SetFocus(focus);
}

void showFocusOf(HWND control)
{
    SetWindowSubclass(control, drawFocus, FocusCueId, 0);
}

} // namespace widgets_win32
