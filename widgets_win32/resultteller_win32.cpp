// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/resultteller_win32.h"

#include "widgets_win32/accessible.h"
#include "widgets_win32/announce.h"
#include "widgets_win32/lineedit.h"
#include "widgets_win32/text.h"
#include "widgets_win32/window.h"

#include <commctrl.h>

#include <utility>

namespace widgets_win32 {

ResultTeller::ResultTeller(HWND edit, std::string_view description)
    : m_edit(edit)
    , m_description(description)
    , m_announce(announce)
{
    SetWindowSubclass(edit, watch, 0, reinterpret_cast<DWORD_PTR>(this));
}

void ResultTeller::setAnnouncer(Announcer announcer)
{
    m_announce = std::move(announcer);
}

void ResultTeller::showResult(const std::wstring &shown, std::string_view words, bool focusReturns)
{
    m_described.clear(); // the description changes once, to the new result
    writeAsEdit(m_edit, shown);
    tell(words, focusReturns);
}

void ResultTeller::tell(std::string_view words, bool focusReturns)
{
    // One event carries it. MSAA readers present the control that takes the
    // focus with its description, and speak a change of the description of
    // the one that has it; UI Automation readers speak notifications too. So
    // the description always holds the result, for whoever asks, and it is
    // told by the focus coming back to the edit, or else by the
    // announcement, or else by the description's change. A screen reader
    // asks for the description once the program's thread is free again,
    // after the key's work, so it reads the new one.
    m_described = windowText(m_edit);
    const bool told = focusReturns || m_announce(m_edit, words);
    changeAccessibleDescription(m_edit, words, told ? Change::Untold : Change::Told);
}

void ResultTeller::edited(const std::wstring &text)
{
    // Typing after a result gives the edit its own description back,
    // untold: the user hears what is typed, not the description.
    if (!m_described.empty() && text != m_described) {
        m_described.clear();
        changeAccessibleDescription(m_edit, m_description, Change::Untold);
    }
}

LRESULT CALLBACK ResultTeller::watch(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
{
    auto *teller = reinterpret_cast<ResultTeller *>(self);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(edit, watch, 0);
        delete teller;
        return DefSubclassProc(edit, message, wParam, lParam);
    }
    if (message == TextChanged) {
        // Heard after whatever else watches the edit, such as its length
        // limit, which may take the change back.
        const LRESULT takenBack = DefSubclassProc(edit, message, wParam, lParam);
        if (!takenBack)
            teller->edited(windowText(edit));
        return takenBack;
    }
    // From Ctrl+Z or the control's menu; the control's second undo redoes.
    // The control tells screen readers only that its value changed, which
    // they do not speak while the user is in it.
    const bool undo = message == WM_UNDO || message == EM_UNDO || (message == WM_CHAR && wParam == 0x1A);
    if (!undo)
        return DefSubclassProc(edit, message, wParam, lParam);
    const std::wstring before = windowText(edit);
    ++teller->m_undoDepth;
    const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
    --teller->m_undoDepth;
    const std::wstring after = windowText(edit);
    // Said as a result is: a conversion undone gives the amount back, which
    // the user wants to hear.
    if (teller->m_undoDepth == 0 && after != before)
        teller->tell(utf8(after), false);
    return result;
}

} // namespace widgets_win32
