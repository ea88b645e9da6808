// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/lineedit.h"

#include "widgets_win32/text.h"
#include "widgets_win32/window.h"

#include <commctrl.h>

#include <utility>

namespace widgets_win32 {
namespace {

LRESULT CALLBACK amountKeys(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR separator)
{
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

// Posted by the limit to its own edit: the refusal is said once the edit is
// over, as the control is still in the middle of its work when it tells of
// the change.
constexpr UINT RefusedEdit = TextChanged + 1;

// Lives as long as its edit, which owns it.
class LengthLimit
{
public:
    LengthLimit(HWND edit, Fits fits, std::function<void()> refused)
        : m_fits(fits)
        , m_refused(std::move(refused))
        , m_text(windowText(edit))
    {
        SetWindowSubclass(edit, watch, 0, reinterpret_cast<DWORD_PTR>(this));
    }

private:
    static LRESULT CALLBACK watch(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
    {
        auto *limit = reinterpret_cast<LengthLimit *>(self);
        switch (message) {
        case TextChanged:
            // A change undone goes no further: for whatever else watches
            // the edit, nothing changed.
            if (!limit->kept(edit))
                return 1;
            break;
        case RefusedEdit:
            limit->m_refused();
            return 0;
        case WM_NCDESTROY:
            RemoveWindowSubclass(edit, watch, 0);
            delete limit;
            return DefSubclassProc(edit, message, wParam, lParam);
        }
        // The caret and the selection as the user left them, moved since
        // the last change or not, before whatever this message does: where
        // a refused edit puts them back. What the control sends itself in
        // the middle of its work comes after its change, and is passed over.
        if (limit->m_depth == 0)
            limit->m_selection = DWORD(DefSubclassProc(edit, EM_GETSEL, 0, 0));
        ++limit->m_depth;
        const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        --limit->m_depth;
        return result;
    }

    // Whether the edit's new text stands: if it does not fit, the edit is
    // back to its text after its last change that fitted, and its caret and
    // selection to where they were before the edit.
    bool kept(HWND edit)
    {
        if (m_restoring) // the change is the undoing itself
            return false;
        if (m_fits(std::size_t(GetWindowTextLengthW(edit)))) {
            m_text = windowText(edit);
            return true;
        }
        m_restoring = true;
        SetWindowTextW(edit, m_text.c_str());
        SendMessageW(edit, EM_SETSEL, LOWORD(m_selection), HIWORD(m_selection));
        m_restoring = false;
        PostMessageW(edit, RefusedEdit, 0, 0);
        return false;
    }

    Fits m_fits;
    std::function<void()> m_refused;
    std::wstring m_text;
    DWORD m_selection = 0;
    int m_depth = 0; // messages to the edit under way
    bool m_restoring = false;
};

} // namespace

void takeAmountKeys(HWND edit, wchar_t decimalSeparator)
{
    SetWindowSubclass(edit, amountKeys, 0, DWORD_PTR(decimalSeparator));
}

void limitLength(HWND edit, Fits fits, std::function<void()> refused)
{
    new LengthLimit(edit, fits, std::move(refused));
}

void writeAsEdit(HWND edit, const std::wstring &text)
{
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

} // namespace widgets_win32
