// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_qt/screen.h"

#include "widgets_qt/convert.h"

#include <QScreen>
#include <QWidget>

namespace widgets_qt {

// Turns Qt's geometry into screen rectangles for the layout rules, and works out a window's frame
// from another window that already has one.
layout::Rect windowRect(const QWidget *widget)
{
    if (widget->isWindow())
        return screenRect(widget->frameGeometry());
    // A control's own position is relative to its parent, so its corner is mapped to the screen.
    return screenRect(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

layout::Rect workArea(const QWidget *widget)
{
    return screenRect(widget->screen()->availableGeometry());
}

QSize framedSize(QSize client, const QWidget *framed)
{
    return client + (framed->frameGeometry().size() - framed->size());
}

void placeFrame(QWidget *window, QPoint frame, const QWidget *framed)
{
    // With the client at (108, 131) in a frame at (100, 100) the inset is (8, 31), so a frame
    // wanted at (50, 50) puts the client at (58, 81).
    const QPoint inset = framed->geometry().topLeft() - framed->frameGeometry().topLeft();
    window->setGeometry(QRect(frame + inset, window->size()));
}

} // namespace widgets_qt
