// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The floor for the Windows program's start-up: the emptiest window the
// Windows API shows, of the converter's size and border, built alike.
#include "benchmarks/floor_win32_window.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    floor_win32::registerWindowClass(instance, L"EmptyWindow");

    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT frame{0, 0, 331, 252};
    AdjustWindowRect(&frame, style, FALSE);
    HWND window = CreateWindowW(L"EmptyWindow", L"Empty", style, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, showCommand);
    return floor_win32::runMessages();
}
