// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_qt/notice.h"

#include "widgets_qt/accessiblefactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace widgets_qt {
namespace {

// Qt offers a plain widget as a "filler"; the notice is a notification, a
// role that Qt passes on to AT-SPI as it is.
QAccessibleInterface *noticeAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("widgets_qt::Notice") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Notice::Notice(QWidget *window)
    : QWidget(window)
    , m_label(new QLabel(this))
{
    installAccessibleFactory<noticeAccessible>();
    setGeometry(0, 0, 0, 0);
    m_label->setGeometry(0, 0, 0, 0);
    hide();
}

void Notice::tell(const QString &words)
{
    m_label->setText(words);
    // A screen reader speaks a notification as it starts showing.
    hide();
    show();
}

void Notice::withdraw()
{
    hide();
}

} // namespace widgets_qt
