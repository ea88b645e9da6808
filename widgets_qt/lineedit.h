// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// A line edit that takes an amount, as the converter's display does: its
// keys, the limit on its length, and writing into it as the user would. The
// rules say what fits and which character separates the decimals; these are
// the line edit's side of them.
#pragma once

#include <QChar>
#include <QString>

#include <cstddef>
#include <functional>

class QLineEdit;

namespace widgets_qt {

// The numeric keypad's decimal key types `decimalSeparator`, whatever the
// keyboard layout sends for it.
void takeAmountKeys(QLineEdit *edit, QChar decimalSeparator);

// Keeps `edit`'s text to what `fits` (a length in UTF-16 units, at most
// `longest`): an edit that would go beyond it (typing, a paste, an undo) is
// refused whole, never cut short, and `refused` is called once the edit is
// over, once for each edit.
using Fits = bool (*)(std::size_t utf16Length);
void limitLength(QLineEdit *edit, Fits fits, std::size_t longest, std::function<void()> refused);

// Writes `text` into `edit` through its own editing, not setText(), so that
// Ctrl+Z brings back what it replaced. Only what changes is replaced: text
// that only grows is typed at the end, as the user would type it, and the
// line edit joins it to the insertion before it in one undo step, as it
// joins typed characters. The Windows kit replaces the whole text instead,
// so that its edit control joins nothing (widgets_win32/lineedit.h).
void writeAsEdit(QLineEdit *edit, const QString &text);

} // namespace widgets_qt
