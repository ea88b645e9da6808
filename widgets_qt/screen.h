// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Where windows and controls are on the screen, as the rules that place
// windows take them.
#pragma once

#include "layout/geometry.h"

#include <QSize>

class QWidget;

namespace widgets_qt {

// Where `widget` is on the screen: a window with its frame, a control
// without.
layout::Rect windowRect(const QWidget *widget);
// The work area of the screen `widget` is on.
layout::Rect workArea(const QWidget *widget);
// The size, frame included, of a window whose client area is `client`. A
// window's frame is not known before the window manager has framed it; the
// frame of `framed`, from the same window manager, stands in for it.
QSize framedSize(QSize client, const QWidget *framed);

} // namespace widgets_qt
