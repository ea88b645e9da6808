// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_qt/focus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace widgets_qt {

namespace {

// Lets the control paint itself, then draws the focus over it: an event
// filter sees the paint before the control does.
class FocusCue : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_painting)
            return false;
        auto *control = static_cast<QWidget *>(watched);
        m_painting = true;
        QCoreApplication::sendEvent(control, event);
        m_painting = false;
        if (control->hasFocus())
            draw(control);
        return true;
    }

private:
    static void draw(QWidget *control)
    {
        QStyleOptionFocusRect focus;
        focus.initFrom(control);
        focus.rect = control->contentsRect();
        focus.backgroundColor = control->palette().color(QPalette::Window);
        QPainter painter(control);
        control->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, control);
    }

    bool m_painting = false;
};

} // namespace

void showFocusOf(QWidget *control)
{
    control->installEventFilter(new FocusCue(control));
}

} // namespace widgets_qt
