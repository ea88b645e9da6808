// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// A picture that is a tab stop shows no focus by itself.
#pragma once

class QWidget;

namespace widgets_qt {

// While `control` has the focus, the style's focus rectangle is drawn just
// inside its edges, over what it paints.
void showFocusOf(QWidget *control);

} // namespace widgets_qt
