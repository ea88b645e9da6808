// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The About window on the Windows API: product name and version, a credit
// line, the icon, and three buttons: close, open the home page, start the
// system-information program. There is at most one; open() makes it, or
// brings it back to the front, and closing it destroys it. It has no owner
// among the program's windows, so it stays when the converter closes, and
// no taskbar button. The work behind its buttons lives in keyvalue.h,
// sysinfo.h and the platform layer, reached through the window's services;
// this class only wires it to the window.
#pragma once

#include "about/acercadeform.h"
#include "about/scheme.h"
#include "about/sysinfo.h"
#include "widgets_win32/gdiobject.h"
#include "widgets_win32/window.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class Acercade : public widgets_win32::Window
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

    // The window's links to the system, replaceable as a whole so that tests
    // neither read the machine's registry, start programs, open browsers nor
    // wait on a message box.
    struct Services {
        about::SysInfoServices sysInfo;
        std::function<void(HWND window, std::string_view message)> showMessage;
        std::function<bool(HWND window, std::string_view address)> openAddress;
        // The user's colour scheme, asked again when the system says it
        // changed.
        std::function<about::Scheme()> scheme;
    };
    static Services systemServices();

    // The converter's About key: makes the window with `services` beside
    // `beside` if there is none, and shows it; or brings the open one back
    // and to the front. Returns the window, which closing deletes.
    static Acercade *open(HWND beside, Services services = systemServices());

    void StartSysInfo();
    bool GetKeyValue(std::int32_t KeyRoot, const std::string &KeyName, const std::string &SubKeyRef,
                     std::string &KeyVal);

private:
    Acercade(HWND beside, Services services);
    ~Acercade() override = default;
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void layOut(int dpi) override;
    bool paintBackground(HDC dc, const RECT &client) override;
    void destroyed() override;
    void makeControls();
    void load();
    void placeBeside(HWND owner);
    void paint();
    void takeColours();
    LRESULT colourLabel(HDC dc, HWND label);
    void commanded(int id);
    void openHomePage();
    HWND control(Control c) const { return m_controls[static_cast<std::size_t>(c)]; }

    std::array<HWND, ControlCount> m_controls{};
    widgets_win32::Font m_titleFont;
    widgets_win32::Font m_versionFont;
    HICON m_icon = nullptr;
    Services m_services;
    about::Scheme m_scheme{};
    widgets_win32::Brush m_face;
};
