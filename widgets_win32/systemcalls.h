// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Calls into the system's accessibility and COM libraries, looked up when
// first needed: loaded at start, they would cost every user what only a
// screen reader's user needs, and a call that a system lacks leaves the
// program running. The libraries come only from the system's folder, never
// from beside the program.
#pragma once

#include <windows.h>
#include <oleacc.h>

namespace widgets_win32 {

// A system library by name, from the system's folder only: a DLL planted
// beside the program (a downloads folder holds anything) is never loaded.
HMODULE systemLibrary(const wchar_t *name);

// A function of `module`, or nullptr where the module or the function is
// missing.
template <typename Function> Function lookUp(HMODULE module, const char *name)
{
    return module ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name))) : nullptr;
}

// Active Accessibility and the COM it rests on.
struct ComCalls {
    decltype(&CreateStdAccessibleObject) createStandardObject = nullptr;
    decltype(&LresultFromObject) resultFromObject = nullptr;
    decltype(&CoInitializeEx) initialize = nullptr;
    decltype(&SysAllocStringLen) allocateString = nullptr;
    decltype(&SysFreeString) freeString = nullptr;

    bool complete() const
    {
        return createStandardObject && resultFromObject && initialize && allocateString && freeString;
    }
};
const ComCalls &comCalls();

} // namespace widgets_win32
