// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/window.h"

#include "widgets_win32/testsupport.h"
#include "widgets_win32/lifetime.h"

namespace widgets_win32 {

void Window::create(const WindowClass &windowClass, DWORD exStyle, const wchar_t *caption, DWORD style, HWND owner)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW registered{};
    registered.cbSize = sizeof registered;
    if (!GetClassInfoExW(instance, windowClass.name, &registered)) {
        registered.lpfnWndProc = &Window::procedure;
        registered.hInstance = instance;
        registered.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        registered.hbrBackground = windowClass.background;
        registered.hIcon = windowClass.icon;
        registered.hIconSm = windowClass.smallIcon;
        registered.lpszClassName = windowClass.name;
        RegisterClassExW(&registered);
    }
    CreateWindowExW(exStyle, windowClass.name, caption, style, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, owner, nullptr,
                    instance, this);
    if (m_window)
        windowOpened();
}

LRESULT CALLBACK Window::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *self = static_cast<Window *>(reinterpret_cast<const CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto *self = reinterpret_cast<Window *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->m_window = nullptr;
        windowClosed();
        self->destroyed();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (const std::optional<LRESULT> taken = inputMarkerQueryAnswer(message))
        return *taken;
    return self->handle(message, wParam, lParam);
}

} // namespace widgets_win32
