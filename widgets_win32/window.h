// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What every top-level window of the program shares, as QWidget does for the
// Qt windows: its window class, registered on first use; the procedure that
// hands each message to the object that owns the window; the program's
// lifetime (lifetime.h), which runs while any such window is open; its size
// and font at the density of the screen it is on; and the control that gets
// the focus back when the user returns to it; the keys of a dialog box,
// which the message loop hands each window. A window class derives from
// Window and only says what it is. A control's change of its text goes back
// to the control (TextChanged), for what watches it.
#pragma once

#include "widgets_win32/gdiobject.h"

#include <windows.h>

#include <optional>

namespace widgets_win32 {

// What a window sends a control of its own at each change of the control's
// text (EN_CHANGE, which the control tells only the window), so that what
// watches the control through a subclass of it hears of the change itself. A
// watcher that takes the change back answers nonzero and passes it on no
// further; the control itself answers zero.
inline constexpr UINT TextChanged = WM_APP + 1;

struct WindowClass {
    const wchar_t *name;
    HBRUSH background = nullptr; // none: the window paints its own
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
};

// The window's border and title bar, and its client area in twips.
struct WindowFrame {
    DWORD style;
    DWORD exStyle;
    int clientWidth;
    int clientHeight;
};

class Window
{
public:
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    HWND window() const { return m_window; }

    // The message loop's keys of a dialog box, for `message`: in every
    // window Tab and the arrows move the focus and access keys press their
    // controls, and Enter presses the focused or the default button and Esc
    // cancels, but in a window that keeps Enter and Esc from them
    // (keepEnterAndEscape()). True when the message is taken; else it is the
    // loop's to translate and dispatch.
    static bool takenAsDialogKey(MSG &message);

protected:
    Window() = default;
    virtual ~Window() = default;

    // Makes the window, of `windowClass`: from its first message on, each
    // goes to handle().
    void create(const WindowClass &windowClass, const WindowFrame &frame, const wchar_t *caption, HWND owner);
    // Sizes the window for the density of the screen it is on and lays it
    // out, once its controls are made; it does so again by itself whenever
    // the window moves to a screen of another density.
    void fitToScreen();
    // The control that has the focus when the window is entered again,
    // until the user moves the focus and leaves: a window made without the
    // dialog manager does not remember it by itself.
    void keepFocus(HWND control) { m_focus = control; }
    // Enter and Esc press nothing in this window, neither the focused
    // button nor a default one, and do nothing at all where the focus is: a
    // single-line edit beeps at their characters, which never reach it.
    void keepEnterAndEscape() { m_keepsEnterAndEscape = true; }

    int dpi() const { return m_dpi; }
    // The windows' own font at dpi(), for every control that does not choose
    // another.
    HFONT font() const { return m_font.get(); }

    // Places the controls at `dpi`, and makes again what depends on it. The
    // frame is sized and font() made for `dpi` before; the window is redrawn
    // after.
    virtual void layOut(int dpi) = 0;
    // Paints the client area's background into `dc`; false leaves it to the
    // window class's brush.
    virtual bool paintBackground(HDC /*dc*/, const RECT & /*client*/) { return false; }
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
    // The answer to the messages every window answers alike, if `message` is
    // one.
    std::optional<LRESULT> handleShared(UINT message, WPARAM wParam, LPARAM lParam);

    WindowFrame m_frame{};
    int m_dpi = 96;
    Font m_font;
    HWND m_focus = nullptr;
    bool m_keepsEnterAndEscape = false;
};

} // namespace widgets_win32
