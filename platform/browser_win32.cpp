// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "platform/browser_win32.h"

#include <shellapi.h>

#include <string>

namespace platform {

bool openAddress(HWND window, std::string_view address)
{
    // ShellExecuteA takes the system's 8-bit code page; a web address is
    // plain ASCII in all of them.
    const std::string file(address);
    const HINSTANCE result = ShellExecuteA(window, nullptr, file.c_str(), nullptr, "c:\\", SW_SHOWNORMAL);
    // The shell's old convention: above 32 it took the address, otherwise
    // the value is why not.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

} // namespace platform
