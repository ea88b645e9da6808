// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>

class QWidget;

namespace platform {

// Opens a web address with the desktop's default handler, on behalf of
// `window`, with no operation and no parameters named, in a normal window.
// The result is the platform's own: on Windows ShellExecute's (above 32 when
// it worked), elsewhere 1 or 0.
std::intptr_t openAddress(QWidget *window, const QString &address);

// Whether a result of openAddress() says the address was opened.
bool addressOpened(std::intptr_t result);

} // namespace platform
