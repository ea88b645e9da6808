// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Opening a web address in the desktop's browser, for the Qt windows.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// Opens a web address with the desktop's default handler, on behalf of
// `window`, with no operation and no parameters named, in a normal window.
// Says whether the desktop took it.
bool openAddress(QWidget *window, const QString &address);

} // namespace platform
