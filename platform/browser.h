// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Opening a web address in the desktop's browser, for the Qt windows.
#pragma once

#include <QString>

#include <cstdint>

class QWidget;

namespace platform {

// Opens a web address with the desktop's default handler, on behalf of
// `window`, with no operation and no parameters named, in a normal window.
// The result is 1 when the desktop took the address, 0 when it did not.
std::intptr_t openAddress(QWidget *window, const QString &address);

// Whether a result of openAddress() says the address was opened.
bool addressOpened(std::intptr_t result);

} // namespace platform
