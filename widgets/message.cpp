// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets/message.h"

#include <QApplication>
#include <QMessageBox>

namespace widgets {
namespace {

// Returns only once the user has closed the box; showMessage and showWarning differ just in the
// icon they pass.
void showMessageBox(QWidget *window, QMessageBox::Icon icon, const QString &message)
{
    QMessageBox box(icon, QStringLiteral("Divisalix"), message, QMessageBox::Ok, window);
    // Runs a nested event loop, so timers and other events still arrive while the box is open.
    box.exec();
}

} // namespace

void showMessage(QWidget *window, const QString &message)
{
    showMessageBox(window, QMessageBox::NoIcon, message);
}

void showWarning(QWidget *window, const QString &message)
{
    showMessageBox(window, QMessageBox::Warning, message);
}

// Unlike the boxes, does not wait for the user.
void beep()
{
    QApplication::beep();
}

} // namespace widgets
