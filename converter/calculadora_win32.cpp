// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/calculadora_win32.h"

#include "converter/keypad.h"
#include "converter/messages.h"
#include "converter/numbertext.h"
#include "converter/refusalplace.h"
#include "widgets_win32/accessible.h"
#include "widgets_win32/classicfont_win32.h"
#include "widgets_win32/dpi.h"
#include "widgets_win32/lineedit.h"
#include "widgets_win32/message_win32.h"
#include "widgets_win32/resultteller_win32.h"
#include "widgets_win32/screen.h"
#include "widgets_win32/text.h"
#include "widgets_win32/tooltips.h"

#include <utility>

namespace {

using widgets_win32::wide;

// A fixed, thin border with a close box: no sizing, no minimise or maximise.
constexpr widgets_win32::WindowFrame Frame{WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, converter::ClientWidth,
                                           converter::ClientHeight};

} // namespace

Calculadora::Calculadora(std::function<void(HWND)> acercaPressed)
    : m_acercaPressed(std::move(acercaPressed))
    , m_beep(widgets_win32::warningBeep)
{
    m_reportError = [this](HWND window, std::string_view message) {
        widgets_win32::showWarning(window, message, [this](SIZE box) { return refusalPlace(box); });
    };
    create({ClassName, nullptr, widgets_win32::applicationIcon(GetSystemMetrics(SM_CXICON)),
            widgets_win32::applicationIcon(GetSystemMetrics(SM_CXSMICON))},
           Frame, wide(converter::WindowCaption).c_str(), nullptr);
    makeControls();
    fitToScreen();
    keepFocus(Display);
    // The keys are pressed by a click or Space, as on Qt, where they are
    // no dialog's buttons either.
    keepEnterAndEscape();
}

Calculadora::~Calculadora()
{
    if (m_window)
        DestroyWindow(m_window);
}

void Calculadora::show(int showCommand)
{
    ShowWindow(m_window, showCommand);
    UpdateWindow(m_window);
    SetFocus(Display);
}

void Calculadora::makeControls()
{
    // Made in tab order: the dialog keys move the focus in the order the
    // controls were made.
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    for (const converter::TabStop &stop : converter::TabOrder) {
        if (!stop.key) {
            Display = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, 0, 0, 0, 0,
                                      m_window, reinterpret_cast<HMENU>(DisplayId), instance, nullptr);
            widgets_win32::limitLength(Display, converter::fitsDisplay, [this] { refuse(converter::TooLongMessage); });
            widgets_win32::takeAmountKeys(Display, wchar_t(converter::DecimalSeparator));
            // A text box is named by the label before it, and this one has none.
            widgets_win32::describeForScreenReaders(Display, converter::DisplayPlace.accessibleName,
                                                    converter::DisplayPlace.description);
            m_results = new widgets_win32::ResultTeller(Display, converter::DisplayPlace.description);
            continue;
        }
        const converter::KeyPlace &k = *stop.key;
        const HWND made = CreateWindowExW(0, L"BUTTON", wide(k.caption).c_str(),
                                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0, m_window,
                                          reinterpret_cast<HMENU>(INT_PTR(controlId(k.key))), instance, nullptr);
        m_keys[static_cast<std::size_t>(k.key)] = made;
        // Named by their captions, as the system names buttons; "." and "C"
        // say more in their descriptions.
        if (!k.description.empty())
            widgets_win32::describeForScreenReaders(made, {}, k.description);
    }
}

void Calculadora::makeTooltips()
{
    // The keys whose caption says too little tell what they do when the
    // mouse rests on them: "Pts" converts euros into pesetas, not pesetas.
    // Made when the mouse first comes over the window, not at start: they
    // show nothing until then, and making them before the first paint held
    // it back.
    m_tooltips = widgets_win32::makeTooltips(m_window);
    for (const converter::KeyPlace &k : converter::KeyPlaces) {
        if (!k.description.empty())
            widgets_win32::addTooltip(m_tooltips, m_window, m_keys[static_cast<std::size_t>(k.key)], k.description);
    }
}

void Calculadora::layOut(int dpi)
{
    m_background.choose(dpi);
    widgets_win32::setWindowIcons(m_window, dpi);
    widgets_win32::placeControl(Display, converter::DisplayPlace.place, dpi);
    widgets_win32::setFont(Display, font());
    for (const converter::KeyPlace &k : converter::KeyPlaces) {
        const HWND key = m_keys[static_cast<std::size_t>(k.key)];
        widgets_win32::placeControl(key, k.place, dpi);
        widgets_win32::setFont(key, font());
    }
}

bool Calculadora::paintBackground(HDC dc, const RECT &client)
{
    m_background.draw(dc, client);
    return true;
}

LRESULT Calculadora::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        commanded(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_SETCURSOR:
        // Comes up from the controls too, before the mouse's move reaches
        // them: the tooltips see the first move over a key.
        if (!m_tooltips)
            makeTooltips();
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

void Calculadora::commanded(int id, int notification)
{
    if (notification != BN_CLICKED)
        return;
    for (const converter::KeyPlace &k : converter::KeyPlaces) {
        if (controlId(k.key) != id)
            continue;
        // After any key, clicked or pressed with Space after Tab, the display
        // has the focus with its caret at the end, ready for the next digit
        // typed. Before the key's work, so that the focus comes back there
        // after a refusal's message box or the About window.
        const bool focusReturns = GetFocus() == GetDlgItem(m_window, id);
        SetFocus(Display);
        const int end = GetWindowTextLengthW(Display);
        SendMessageW(Display, EM_SETSEL, end, end);
        keyPressed(k.key, focusReturns);
    }
}

void Calculadora::refuse(std::string_view message)
{
    m_beep();
    m_reportError(m_window, message);
}

POINT Calculadora::refusalPlace(SIZE box) const
{
    // Never over the display: the user reads the message beside the amount
    // it speaks of.
    using namespace widgets_win32;
    const layout::Point place =
        converter::placeRefusal(windowRect(m_window), windowRect(Display), box.cx, box.cy, workArea(m_window));
    return {place.x, place.y};
}

void Calculadora::keyPressed(Key key, bool focusReturns)
{
    const std::string display = widgets_win32::utf8(widgets_win32::windowText(Display));
    const converter::KeyOutcome outcome = converter::pressKey(key, display);
    if (outcome.opensAbout) {
        m_acercaPressed(m_window);
        return;
    }
    if (!outcome.display) {
        refuse(outcome.refusal);
        return;
    }
    // Written as the user's own edit, so that Ctrl+Z brings back what a key
    // replaced: a conversion in the wrong direction loses no amount.
    const std::wstring shown = wide(*outcome.display);
    if (outcome.announcement.empty())
        widgets_win32::writeAsEdit(Display, shown);
    else
        m_results->showResult(shown, outcome.announcement, focusReturns);
    if (outcome.fields) {
        Cantidad = outcome.fields->Cantidad;
        Resultado = outcome.fields->Resultado;
    }
}
