// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Opening a web address with the user's default browser on Windows, through
// the shell.
#pragma once

#include <windows.h>

#include <string_view>

namespace platform {

// Hands `address` to the shell on behalf of `window`: no operation, so that
// the shell takes the address's default action, no parameters, the folder
// "c:\", a normal window. Whether the shell took it.
bool openAddress(HWND window, std::string_view address);

} // namespace platform
