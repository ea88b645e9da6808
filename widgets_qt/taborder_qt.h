// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Tab order for the Qt windows, from the order their tables give.
#pragma once

#include <QWidget>

#include <span>

namespace widgets_qt {

// Tab moves the focus through `controls` in the order given: both windows
// list their controls by tab position in their tables of places.
inline void chainTabOrder(std::span<QWidget *const> controls)
{
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

} // namespace widgets_qt
