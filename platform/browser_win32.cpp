// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "platform/browser_win32.h"

#include <shellapi.h>

#include <string>

namespace platform {
namespace {

// The shell is loaded the first time an address is opened, not with the
// program: it and the libraries it brings in lengthened every start, for a
// link few users follow. Only from the system's folder, so that no file of
// that name beside the program is taken for it; null if it cannot be loaded.
using ShellExecuteCall = decltype(&ShellExecuteA);

ShellExecuteCall shellExecute()
{
    static const ShellExecuteCall call = []() -> ShellExecuteCall {
        const HMODULE shell = LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!shell)
            return nullptr;
        return reinterpret_cast<ShellExecuteCall>(reinterpret_cast<void (*)()>(GetProcAddress(shell, "ShellExecuteA")));
    }();
    return call;
}

} // namespace

bool openAddress(HWND window, std::string_view address)
{
    const ShellExecuteCall execute = shellExecute();
    if (!execute)
        return false;
    // ShellExecuteA takes the system's 8-bit code page; a web address is
    // plain ASCII in all of them.
    const std::string file(address);
    const HINSTANCE result = execute(window, nullptr, file.c_str(), nullptr, "c:\\", SW_SHOWNORMAL);
    // The shell's old convention: above 32 it took the address, otherwise
    // the value is why not.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

} // namespace platform
