// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The floor for the Windows program's start-up with what its window is made
// of: the converter's display and keys as the same standard controls, at the
// same places with the same captions (from the table both front ends draw,
// converter/calculadoraform.h), in the same font, under the same manifest
// (version 6 of the common controls, per-monitor density), built alike. It
// has none of the program's own work: no background picture, no icon, no
// tooltips, no keypad rules. What divisalix.exe takes beyond this window is
// what the program adds; what this window takes beyond the empty one is
// what the controls themselves cost.
#include "benchmarks/floor_win32_window.h"
#include "converter/calculadoraform.h"
#include "widgets_win32/classicfont_win32.h"
#include "widgets_win32/dpi.h"
#include "widgets_win32/gdiobject.h"
#include "widgets_win32/screen.h"
#include "widgets_win32/text.h"

#include <windows.h>
#include <commctrl.h>

namespace {

constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    // As the program does, so that the controls are the same version 6 ones.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    floor_win32::registerWindowClass(instance, L"ControlsWindow");

    const HWND window =
        CreateWindowW(L"ControlsWindow", widgets_win32::wide(converter::WindowCaption).c_str(), WindowStyle,
                      CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, nullptr);
    const int dpi = widgets_win32::windowDpi(window);
    const SIZE frame = widgets_win32::framedSize(converter::ClientWidth, converter::ClientHeight, WindowStyle, 0, dpi);
    SetWindowPos(window, nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The controls in tab order and laid out afterwards, as the converter
    // makes and lays out its own.
    widgets_win32::Font font;
    font.reset(widgets_win32::classicWindowFont(dpi));
    HWND display = nullptr;
    HWND keys[converter::KeyCount]{};
    for (const converter::TabStop &stop : converter::TabOrder) {
        if (!stop.key) {
            display = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, 0, 0, 0, 0, window,
                                      nullptr, instance, nullptr);
            continue;
        }
        keys[std::size_t(stop.key - converter::KeyPlaces)] = CreateWindowExW(
            0, L"BUTTON", widgets_win32::wide(stop.key->caption).c_str(),
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0, window, nullptr, instance, nullptr);
    }
    widgets_win32::placeControl(display, converter::DisplayPlace.place, dpi);
    widgets_win32::setFont(display, font.get());
    for (std::size_t i = 0; i < converter::KeyCount; ++i) {
        widgets_win32::placeControl(keys[i], converter::KeyPlaces[i].place, dpi);
        widgets_win32::setFont(keys[i], font.get());
    }

    // Shown as the converter shows itself, with the caret in the display.
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    SetFocus(display);

    return floor_win32::runMessages(window);
}
