// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_qt/accessibleframe.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace widgets_qt {
namespace {

// Gives a marked widget an accessible interface with the window role: offerAsFrame() sets the
// mark, and the factory reads it when Qt asks for the interface.
constexpr char FrameProperty[] = "widgets.offeredAsFrame";

QAccessibleInterface *frameAccessible(const QString &, QObject *object)
{
    if (object->isWidgetType() && object->property(FrameProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void offerAsFrame(QWidget *window)
{
    // The static's initialiser installs the factory at the first call only.
    static const bool installed = (QAccessible::installFactory(frameAccessible), true);
    Q_UNUSED(installed);
    window->setProperty(FrameProperty, true);
}

} // namespace widgets_qt
