// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/edit.h"

#include "widgets_win32/text.h"

#include <commctrl.h>

namespace widgets_win32 {
namespace {

// Changes how edit controls take keys, reports their undos and holds their text to a limit.
// amountKeys() drops or replaces keys before the control sees them; undoTold() lets an undo run
// and compares the text before and after. Both subclass with the id 0, as procedure and id
// together identify a subclass, so one edit can carry both. LengthLimit does not subclass: it acts
// when changed() is called after a change.
LRESULT CALLBACK amountKeys(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR separator)
{
    if (message == WM_CHAR && (wParam == L'\r' || wParam == L'\n' || wParam == VK_ESCAPE))
        return 0;
    if (message == WM_KEYDOWN && wParam == VK_DECIMAL) {
        // The layout's character for the key is already on its way: it is
        // dropped, and the separator typed in its place.
        MSG translated;
        PeekMessageW(&translated, edit, WM_CHAR, WM_DEADCHAR, PM_REMOVE);
        const wchar_t typed[] = {wchar_t(separator), L'\0'};
        SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(typed));
        return 0;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

struct UndoTeller {
    std::function<void(const std::wstring &text)> undone;
    // Ctrl+Z's character has the control send itself WM_UNDO: the outer
    // message tells, once.
    int depth = 0;
};

LRESULT CALLBACK undoTold(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto *teller = reinterpret_cast<UndoTeller *>(data);
    // The last message the edit gets, so the teller that tellUndo() allocated is freed here.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(edit, undoTold, 0);
        delete teller;
        return DefSubclassProc(edit, message, wParam, lParam);
    }
    const bool undo = message == WM_UNDO || message == EM_UNDO || (message == WM_CHAR && wParam == 0x1A);
    if (!undo)
        return DefSubclassProc(edit, message, wParam, lParam);
    const std::wstring before = windowText(edit);
    ++teller->depth;
    const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
    --teller->depth;
    const std::wstring after = windowText(edit);
    // On Ctrl+Z the depth is 1 for the character and 2 for the nested WM_UNDO. That one returns to
    // 1 and stays silent; the character returns to 0 and tells, if the text differs.
    if (teller->depth == 0 && after != before)
        teller->undone(after);
    return result;
}

} // namespace

void tellUndo(HWND edit, std::function<void(const std::wstring &text)> undone)
{
    SetWindowSubclass(edit, undoTold, 0, reinterpret_cast<DWORD_PTR>(new UndoTeller{std::move(undone)}));
}

void takeAmountKeys(HWND edit, wchar_t decimalSeparator)
{
    SetWindowSubclass(edit, amountKeys, 0, DWORD_PTR(decimalSeparator));
}

LengthLimit::Change LengthLimit::changed(HWND edit)
{
    // SetWindowTextW() below makes the control report a change of its own, which can lead back
    // here before it returns.
    if (m_restoring)
        return Change::Ignored;
    if (m_fits(std::size_t(GetWindowTextLengthW(edit)))) {
        m_text = windowText(edit);
        // Start and end come packed in the low and high words: a selection from 3 to 5 is
        // 0x00050003.
        m_selection = DWORD(SendMessageW(edit, EM_GETSEL, 0, 0));
        return Change::Kept;
    }
    m_restoring = true;
    SetWindowTextW(edit, m_text.c_str());
    SendMessageW(edit, EM_SETSEL, LOWORD(m_selection), HIWORD(m_selection));
    m_restoring = false;
    return Change::Undone;
}

} // namespace widgets_win32
