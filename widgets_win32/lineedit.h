// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// A single-line edit control that takes an amount, as the converter's
// display does: its keys, the limit on its length, and writing into it as
// the user would. The rules say what fits and which character separates the
// decimals; these are the control's side of them.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>

namespace widgets_win32 {

// The numeric keypad's decimal key types `decimalSeparator`, whatever
// character the keyboard layout gives it, as one undoable edit.
void takeAmountKeys(HWND edit, wchar_t decimalSeparator);

// Keeps `edit`'s text to what `fits` (a length in UTF-16 units): an edit
// that would go beyond it (typing, a paste, an undo) is undone whole, never
// cut short, with the caret and the selection back where they were, and
// `refused` is called once the edit is over, once for each edit. It hears
// each change of the text from the edit's window (TextChanged, window.h).
// The Qt kit's limit caps the line edit's length too, as Qt keeps an undo
// step for each character a paste inserts; the edit control keeps one step
// for the whole paste, so a long one costs no more than its text.
using Fits = bool (*)(std::size_t utf16Length);
void limitLength(HWND edit, Fits fits, std::function<void()> refused);

// Writes `text` into `edit` as the user's own edit, replacing all it holds,
// so that Ctrl+Z brings back what it replaced, and only that: the edit
// control would join text typed at the end to the insertion before it, typed
// digits or a conversion, in its one undo step, as Qt's line edit does where
// the Qt kit writes only the changed tail (widgets_qt/lineedit.h). The caret
// ends after it, as after typing it.
void writeAsEdit(HWND edit, const std::wstring &text);

} // namespace widgets_win32
