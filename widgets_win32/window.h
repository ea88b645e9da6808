// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What every top-level window of the program shares, as QWidget does for the
// Qt windows: its window class, registered on first use; the procedure that
// hands each message to the object that owns the window; and the program's
// lifetime (lifetime.h), which runs while any such window is open. A window
// class derives from Window and only says what it is.
#pragma once

#include <windows.h>

namespace widgets_win32 {

struct WindowClass {
    const wchar_t *name;
    HBRUSH background = nullptr; // none: the window paints its own
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
};

class Window
{
public:
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    HWND window() const { return m_window; }

protected:
    Window() = default;
    virtual ~Window() = default;

    // Makes the window, of `windowClass`: from its first message on, each
    // goes to handle().
    void create(const WindowClass &windowClass, DWORD exStyle, const wchar_t *caption, DWORD style, HWND owner);
    // A message for the window; what it leaves goes to DefWindowProc.
    virtual LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return DefWindowProcW(m_window, message, wParam, lParam);
    }
    // The window is gone, and window() is null: the object's last word. It
    // may delete the object.
    virtual void destroyed() {}

    HWND m_window = nullptr;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

} // namespace widgets_win32
