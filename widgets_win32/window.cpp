// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/window.h"

#include "widgets_win32/classicfont_win32.h"
#include "widgets_win32/dpi.h"
#include "widgets_win32/focus.h"
#include "widgets_win32/lifetime.h"
#include "widgets_win32/screen.h"
#include "widgets_win32/testsupport.h"

namespace widgets_win32 {
namespace {

// The key messages carry a virtual key and WM_CHAR a character. VK_ESCAPE serves for both, since
// the escape character has the same value, 27.
bool isEnterOrEscape(const MSG &message)
{
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        return message.wParam == VK_RETURN || message.wParam == VK_ESCAPE;
    case WM_CHAR: // Ctrl+Enter types a line feed
        return message.wParam == L'\r' || message.wParam == L'\n' || message.wParam == VK_ESCAPE;
    }
    return false;
}

} // namespace

// Registers the class only when its name is not yet known, so later windows of the same name share
// the first one's brush and icons. The window starts at size 0 by 0, because its density is known
// only once it exists; fitToScreen() gives it its real size.
void Window::create(const WindowClass &windowClass, const WindowFrame &frame, const wchar_t *caption, HWND owner)
{
    m_frame = frame;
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
    // Passing this lets procedure() find the object at WM_NCCREATE and set m_window before the
    // call returns, so handle() can already use it. That is why m_window, not the return value, is
    // tested next.
    CreateWindowExW(frame.exStyle, windowClass.name, caption, frame.style, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, owner,
                    nullptr, instance, this);
    if (!m_window)
        return;
    m_dpi = windowDpi(m_window);
    windowOpened();
}

void Window::fitToScreen()
{
    m_font.reset(classicWindowFont(m_dpi));
    const SIZE size = framedSize(m_frame.clientWidth, m_frame.clientHeight, m_frame.style, m_frame.exStyle, m_dpi);
    // SWP_NOMOVE makes the two zeros count for nothing: the window stays where it is and only its
    // size changes.
    SetWindowPos(m_window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    layOut(m_dpi);
    InvalidateRect(m_window, nullptr, TRUE);
}

// An empty answer means the message goes on to handle(); a value, zero included, ends it here.
std::optional<LRESULT> Window::handleShared(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(m_window, &client);
        if (paintBackground(reinterpret_cast<HDC>(wParam), client))
            return 1;
        break;
    }
    case WM_ACTIVATE:
        keepFocusAcrossActivation(m_window, wParam, m_focus);
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == EN_CHANGE && lParam) {
            // Sent, not posted: the watchers have finished before the control goes on from its
            // notification. EN_CHANGE ends here, so a derived window's handle() does not get it.
            SendMessageW(reinterpret_cast<HWND>(lParam), TextChanged, 0, 0);
            return 0;
        }
        break;
    case WM_DPICHANGED:
        // The new density is stored first, since fitToScreen() takes the font, frame and layout
        // from m_dpi.
        m_dpi = movedToNewDpi(m_window, wParam, lParam);
        fitToScreen();
        return 0;
    }
    return std::nullopt;
}

bool Window::takenAsDialogKey(MSG &message)
{
    // The message is usually for a focused child, while the dialog keys belong to its top-level
    // window. A message without a window has no root and is left to the loop.
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (!root)
        return false;
    if (isEnterOrEscape(message)) {
        // Only the program's own windows are asked; a message box is a
        // dialog box of the system's.
        const bool ours = GetClassLongPtrW(root, GCLP_WNDPROC) == reinterpret_cast<ULONG_PTR>(&Window::procedure);
        const auto *window = ours ? reinterpret_cast<const Window *>(GetWindowLongPtrW(root, GWLP_USERDATA)) : nullptr;
        // The keys themselves go to the focused control, which makes
        // nothing of them; their characters go nowhere.
        if (window && window->m_keepsEnterAndEscape)
            return message.message == WM_CHAR;
    }
    return IsDialogMessageW(root, &message);
}

LRESULT CALLBACK Window::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *self = static_cast<Window *>(reinterpret_cast<const CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto *self = reinterpret_cast<Window *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE has stored the
    // object, so they get the default handling.
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The link to the object is cut before destroyed(), which may delete it. After that call
        // only the parameters are used, never self.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->m_window = nullptr;
        windowClosed();
        self->destroyed();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (const std::optional<LRESULT> taken = inputMarkerQueryAnswer(message))
        return *taken;
    if (const std::optional<LRESULT> taken = self->handleShared(message, wParam, lParam))
        return *taken;
    return self->handle(message, wParam, lParam);
}

} // namespace widgets_win32
