// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/systemcalls.h"

namespace widgets_win32 {

// Loads DLLs from the system's folder and builds, on the first call of comCalls(), one table of
// function pointers that later calls return again.
HMODULE systemLibrary(const wchar_t *name)
{
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

const ComCalls &comCalls()
{
    // Initialised once, even when threads race for it. The modules are not freed here, so the
    // pointers outlive this call.
    static const ComCalls calls = [] {
        const HMODULE accessibility = systemLibrary(L"oleacc.dll");
        const HMODULE com = systemLibrary(L"ole32.dll");
        const HMODULE automation = systemLibrary(L"oleaut32.dll");
        ComCalls found;
        // A missing library or function leaves its pointer null, which complete() reports.
        found.createStandardObject =
            lookUp<decltype(&CreateStdAccessibleObject)>(accessibility, "CreateStdAccessibleObject");
        found.resultFromObject = lookUp<decltype(&LresultFromObject)>(accessibility, "LresultFromObject");
        found.initialize = lookUp<decltype(&CoInitializeEx)>(com, "CoInitializeEx");
        found.allocateString = lookUp<decltype(&SysAllocStringLen)>(automation, "SysAllocStringLen");
        found.freeString = lookUp<decltype(&SysFreeString)>(automation, "SysFreeString");
        return found;
    }();
    return calls;
}

} // namespace widgets_win32
