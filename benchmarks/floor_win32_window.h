// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What both Win32 start-up floors share and nothing more: a window class
// whose window only ends the program when it is closed, and the message
// loop. Inline in a header, so that each floor stays one program of its own
// source, with no library to load and no code beyond what it calls.
#pragma once

#include <windows.h>

namespace floor_win32 {

inline LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The class of a floor's window: the arrow cursor and the colour of a
// dialog's face, as the converter's window has.
inline void registerWindowClass(HINSTANCE instance, const wchar_t *name)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassW(&windowClass);
}

// Runs the thread's messages until the window is closed and returns the exit
// status. A window with controls is named as `dialog`, so that Tab and the
// arrow keys move between them as in the converter; the empty floor names
// none, and the compiler drops the test with the constant.
inline int runMessages(HWND dialog = nullptr)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (dialog != nullptr && IsDialogMessageW(dialog, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}

} // namespace floor_win32
