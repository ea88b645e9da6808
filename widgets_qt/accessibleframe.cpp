// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_qt/accessibleframe.h"

#include "widgets_qt/accessiblefactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace widgets_qt {
namespace {

// Has Qt present a marked widget with the Window role: offerAsFrame() sets the property that
// frameAccessible() checks when Qt asks for the widget's interface.
constexpr char FrameProperty[] = "widgets.offeredAsFrame";

QAccessibleInterface *frameAccessible(const QString &, QObject *object)
{
    if (object->isWidgetType() && object->property(FrameProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    // Null leaves the object to the other factories and then to Qt's own.
    return nullptr;
}

} // namespace

void offerAsFrame(QWidget *window)
{
    installAccessibleFactory<frameAccessible>();
    window->setProperty(FrameProperty, true);
}

} // namespace widgets_qt
