// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/message_win32.h"

#include "resources/product.h"
#include "widgets_win32/text.h"

#include <utility>

namespace widgets_win32 {
namespace {

// MessageBox takes no place: a hook on the thread moves the box as it is
// first activated, before it is drawn, and then lets go.
thread_local const MessagePlace *pendingPlace = nullptr;
thread_local HHOOK placingHook = nullptr;

LRESULT CALLBACK placeBox(int code, WPARAM wParam, LPARAM lParam)
{
    const HHOOK hook = placingHook;
    if (code == HCBT_ACTIVATE && pendingPlace) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        RECT frame;
        GetWindowRect(box, &frame);
        const POINT corner = (*pendingPlace)({frame.right - frame.left, frame.bottom - frame.top});
        SetWindowPos(box, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        pendingPlace = nullptr;
        UnhookWindowsHookEx(hook);
        placingHook = nullptr;
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

} // namespace

void showMessage(HWND window, std::string_view text)
{
    MessageBoxW(window, wide(text).c_str(), wide(resources::ProductName).c_str(), MB_OK);
}

void warningBeep()
{
    MessageBeep(MB_ICONWARNING);
}

void showWarning(HWND window, std::string_view text, const MessagePlace &place)
{
    if (place) {
        pendingPlace = &place;
        placingHook = SetWindowsHookExW(WH_CBT, placeBox, nullptr, GetCurrentThreadId());
    }
    // MB_ICONWARNING would play the warning's sound a second time: the same
    // sign, taken from the system's icons, comes without it.
    const std::wstring message = wide(text);
    MSGBOXPARAMSW box{};
    box.cbSize = sizeof box;
    box.hwndOwner = window;
    box.lpszText = message.c_str();
    const std::wstring title = wide(resources::ProductName);
    box.lpszCaption = title.c_str();
    box.dwStyle = MB_OK | MB_USERICON;
    box.lpszIcon = IDI_WARNING;
    MessageBoxIndirectW(&box);
    if (placingHook) // the box never came to be activated
        UnhookWindowsHookEx(std::exchange(placingHook, nullptr));
    pendingPlace = nullptr;
}

} // namespace widgets_win32
