// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Qt offers a plain QWidget to screen readers as a "filler", a piece of a
// window. A window made from a plain QWidget is a window of its own, and
// asks here to be offered as one: a frame.
#pragma once

class QWidget;

namespace widgets_qt {

// Offers `window` to screen readers as a window. Called before anything
// asks for its accessible interface, in its constructor.
void offerAsFrame(QWidget *window);

} // namespace widgets_qt
