// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

// The program's message box: modal over `window`, titled "Divisalix", with an
// OK button only. Returns when the user has closed it.
void showMessage(QWidget *window, const QString &message);

// The same for a request that was refused (a conversion that changed
// nothing): a beep first, and the warning icon.
void showWarning(QWidget *window, const QString &message);
