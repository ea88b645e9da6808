// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// A single-line edit control that takes an amount, as the converter's
// display does: its keys, and the limit on its length. The rules say what
// fits and which character separates the decimals; these are the control's
// side of them.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>

namespace widgets_win32 {

// Enter and Esc, at which a single-line edit beeps, do nothing at all; the
// numeric keypad's decimal key types `decimalSeparator`, whatever character
// the keyboard layout gives it, as one undoable edit.
void takeAmountKeys(HWND edit, wchar_t decimalSeparator);

// Writes `text` into `edit` as the user's own edit, replacing all it holds,
// so that Ctrl+Z brings back what it replaced; the caret ends after it, as
// after typing it.
void writeAsEdit(HWND edit, const std::wstring &text);

// Keeps an edit control's text to what `fits`: whatever makes it longer
// (typing, a paste, an undo) is undone whole, never cut short. The window
// passes each EN_CHANGE of the control to changed().
class LengthLimit
{
public:
    using Fits = bool (*)(std::size_t utf16Length);
    explicit LengthLimit(Fits fits)
        : m_fits(fits)
    {}

    enum class Change {
        Kept,    // the text fits, and is now text()
        Undone,  // it did not: the control is back to text()
        Ignored, // the change was the undoing itself
    };
    Change changed(HWND edit);

    // The control's text as it was after its last change that fitted.
    const std::wstring &text() const { return m_text; }

private:
    Fits m_fits;
    std::wstring m_text;
    DWORD m_selection = 0;
    bool m_restoring = false;
};

} // namespace widgets_win32
