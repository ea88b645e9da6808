// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What a screen reader calls a Qt control that shows a caption.
#pragma once

#include <QVariant>
#include <QWidget>

namespace widgets_qt {

// A screen reader names a button or label by the caption it shows, without
// the "&" that marks its access key: "&Acerca de" is read as "Acerca de".
inline void nameAfterCaption(QWidget *control)
{
    control->setAccessibleName(control->property("text").toString().remove(u'&'));
}

} // namespace widgets_qt
