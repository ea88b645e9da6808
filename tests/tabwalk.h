// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The Tab key's walk through a Qt window, for the windows' tests to hold
// against the order both front ends keep (tests/taborder.tsv).
#pragma once

#include "tests/windowtables.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace tests {

// The table's order for `window` ("converter", "about").
inline QStringList tabOrderOf(const std::string &window)
{
    QStringList names;
    for (const std::string &name : tabOrder(window))
        names << QString::fromStdString(name);
    return names;
}

// The names of the widgets the Tab key takes the focus to, in `count`
// presses from the widget that has it.
inline QStringList tabWalk(qsizetype count)
{
    QStringList visited;
    for (qsizetype i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    return visited;
}

} // namespace tests
