// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The converter window on the Windows API: it draws the display and the keys
// from their table (calculadoraform.h) with the standard controls, hands each
// key press with the display's text to the keypad's rules (keypad.h) and
// writes back what they return as an undoable edit, and keeps the last
// conversion's amount and result. After a key the display has the focus
// again; the keys that need it tell what they do in a tooltip and to screen
// readers, and a screen reader hears each result with its unit, once
// (widgets_win32/resultteller_win32.h).
// A refused key or edit changes nothing; the window beeps once and says
// why, in a box that leaves the display in sight.
// Opening the About window is left to the function given at creation.
#pragma once

#include "converter/calculadoraform.h"
#include "widgets_win32/picture.h"
#include "widgets_win32/resultteller_win32.h"
#include "widgets_win32/window.h"

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

class Calculadora : public widgets_win32::Window
{
public:
    using Key = converter::Key;
    static constexpr std::size_t KeyCount = converter::KeyCount;

    // What others find the window and its controls by: the window class's
    // name and the controls' identifiers. No key uses IDOK or IDCANCEL, which
    // a dialog box's Enter and Esc press; here they press nothing
    // (Window::keepEnterAndEscape()).
    static constexpr wchar_t ClassName[] = L"Calculadora";
    static constexpr int DisplayId = 100;
    static constexpr int controlId(Key key) { return 200 + static_cast<int>(key); }

    explicit Calculadora(std::function<void(HWND converter)> acercaPressed);
    ~Calculadora() override;

    void show(int showCommand);

    // The last conversion's amount and result, as the window keeps them.
    double cantidad() const { return Cantidad; }
    double resultado() const { return Resultado; }

    // The window's links to the user's senses, replaceable so that tests
    // count what is heard instead of hearing it: the sound of a refusal, the
    // box that says why, and the announcement of a conversion's result,
    // which says whether the system made it
    // (widgets_win32/resultteller_win32.h).
    using Beeper = std::function<void()>;
    using ErrorReporter = std::function<void(HWND window, std::string_view message)>;
    using Announcer = widgets_win32::ResultTeller::Announcer;
    void setBeeper(Beeper beeper) { m_beep = std::move(beeper); }
    void setErrorReporter(ErrorReporter reporter) { m_reportError = std::move(reporter); }
    void setAnnouncer(Announcer announcer) { m_results->setAnnouncer(std::move(announcer)); }

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void layOut(int dpi) override;
    bool paintBackground(HDC dc, const RECT &client) override;
    void makeControls();
    void makeTooltips();
    void commanded(int id, int notification);
    // focusReturns: the key had the focus, and gives it back to the display.
    void keyPressed(Key key, bool focusReturns);
    void refuse(std::string_view message);
    POINT refusalPlace(SIZE box) const;

    HWND Display = nullptr;
    std::array<HWND, KeyCount> m_keys{};
    HWND m_tooltips = nullptr;
    widgets_win32::Background m_background;
    std::function<void(HWND)> m_acercaPressed;
    Beeper m_beep;
    ErrorReporter m_reportError;
    widgets_win32::ResultTeller *m_results = nullptr; // owned by the display

    double Cantidad = 0.0;
    double Resultado = 0.0;
};
