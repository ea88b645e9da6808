// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Where windows and controls are on the screen, as the rules that place
// windows take them.
#pragma once

#include "layout/geometry.h"

#include <QPoint>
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
// Puts `window` so that its frame's top-left corner is at `frame`, the frame
// of `framed` standing in for its own as in framedSize(). Placing the frame
// itself (move()) before the window manager has framed the window would put
// the client area where the frame was meant to go, and the frame a title bar
// above it: X11 window managers keep the client area where a program asks
// for it. So the client area is placed, a frame's width in from the corner.
void placeFrame(QWidget *window, QPoint frame, const QWidget *framed);

} // namespace widgets_qt
