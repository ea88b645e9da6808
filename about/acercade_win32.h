// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The About window on the Windows API: product name and version, a credit
// line, the icon, and three buttons: close, open the home page, start the
// system-information program. There is at most one; open() makes it, or
// brings it back to the front, and closing it destroys it. It has no owner
// among the program's windows, so it stays when the converter closes, and
// no taskbar button. The work behind its buttons lives in keyvalue.h,
// sysinfo.h and the platform layer; this class only wires it to the window.
#pragma once

#include "about/acercadeform.h"
#include "widgets_win32/font.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>

class Acercade
{
public:
    using Control = about::Control;
    static constexpr std::size_t ControlCount = about::ControlCount;

    // What others find the window and its controls by. The OK button is IDOK,
    // the dialog keys' default button; Esc sends IDCANCEL, which closes too.
    static constexpr wchar_t ClassName[] = L"Acercade";
    static constexpr int controlId(Control control)
    {
        return control == Control::cmdOK ? IDOK : 300 + static_cast<int>(control);
    }

    // The converter's About key: makes the window beside `beside` if there is
    // none, and shows it; or brings the open one back and to the front.
    static void open(HWND beside);
    // The open About window's handle, if there is one.
    static HWND current();

    void StartSysInfo();
    bool GetKeyValue(std::int32_t KeyRoot, const std::string &KeyName, const std::string &SubKeyRef,
                     std::string &KeyVal);

private:
    explicit Acercade(HWND beside);
    ~Acercade() = default;
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void makeControls();
    void layOut(int dpi);
    void load();
    void placeBeside(HWND owner);
    void paint();
    LRESULT colourLabel(HDC dc, HWND label);
    void commanded(int id);
    void openHomePage();
    HWND control(Control c) const { return m_controls[static_cast<std::size_t>(c)]; }

    HWND m_window = nullptr;
    std::array<HWND, ControlCount> m_controls{};
    HWND m_focus = nullptr;
    int m_dpi = 96;
    widgets_win32::Font m_font;
    widgets_win32::Font m_titleFont;
    widgets_win32::Font m_versionFont;
    HICON m_icon = nullptr;
    std::intptr_t m_homePageResult = 0; // the shell's answer to the last opening of the home page
};
