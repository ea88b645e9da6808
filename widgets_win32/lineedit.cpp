// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/lineedit.h"

#include "widgets_win32/text.h"

#include <commctrl.h>

namespace widgets_win32 {
namespace {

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

} // namespace

void takeAmountKeys(HWND edit, wchar_t decimalSeparator)
{
    SetWindowSubclass(edit, amountKeys, 0, DWORD_PTR(decimalSeparator));
}

void writeAsEdit(HWND edit, const std::wstring &text)
{
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

LengthLimit::Change LengthLimit::changed(HWND edit)
{
    if (m_restoring)
        return Change::Ignored;
    if (m_fits(std::size_t(GetWindowTextLengthW(edit)))) {
        m_text = windowText(edit);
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
