// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// A line edit offered to screen readers with its text read whole. Qt reports
// a line edit's text attributes as a run of no characters at each offset,
// and a screen reader may then read the text one character short: "6,0" for
// "6,01" (docs/accessibility.md).
#pragma once

class QLineEdit;

namespace widgets_qt {

// Offers `edit` to screen readers with one run of attributes over its whole
// text, and otherwise as Qt offers a line edit: its name, description,
// value, caret, selection and editing. Called before anything asks for its
// accessible interface, in the constructor of its window.
void offerTextWhole(QLineEdit *edit);

} // namespace widgets_qt
