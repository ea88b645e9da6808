// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The system DLLs that divisalix.exe loads while it runs come from the
// system's folder, never from beside the program: a DLL of the same name
// planted there (a downloads folder holds anything) is not loaded.
#include "tests/tempdir.h"
#include "tests/windows/driven.h"
#include "tests/windows/win32.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using driven::Divisalix;
namespace fs = std::filesystem;

// Each DLL the program loads by name once it runs: for screen readers
// (Active Accessibility, COM, UI Automation's notification).
const std::vector<std::wstring> LoadedByName = {L"oleacc.dll", L"ole32.dll", L"oleaut32.dll", L"uiautomationcore.dll"};

fs::path plantedDll()
{
    return programFolder() / "planted.dll";
}

fs::path markOf(const fs::path &dll)
{
    return fs::path(dll.wstring() + L".loaded");
}

TEST(PlantedDlls, AreNotLoadedBesideTheProgram)
{
    TempDir folder;
    fs::copy_file(programFolder() / "divisalix.exe", folder.path() / "divisalix.exe");
    for (const std::wstring &name : LoadedByName)
        fs::copy_file(plantedDll(), folder.path() / name);

    // The planted DLL leaves its mark when it is loaded: a load by its path
    // shows the mark would be there.
    const fs::path probe = folder.path() / "probe.dll";
    fs::copy_file(plantedDll(), probe);
    const HMODULE loaded = LoadLibraryW(probe.c_str());
    ASSERT_TRUE(loaded);
    FreeLibrary(loaded);
    ASSERT_TRUE(fs::exists(markOf(probe)));

    {
        Divisalix program(folder.path() / "divisalix.exe");
        // A screen reader's first question loads Active Accessibility and
        // COM; a conversion's announcement, UI Automation.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        IAccessible *object = nullptr;
        ASSERT_TRUE(SUCCEEDED(AccessibleObjectFromWindow(program.display(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                                         reinterpret_cast<void **>(&object))));
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        object->get_accName(self, &name);
        // Named by the program, which then has its screen reader calls.
        EXPECT_EQ(std::wstring(name ? name : L""), L"Pantalla");
        SysFreeString(name);
        object->Release();
        CoUninitialize();
        for (const char *key : {"Uno", "Cero", "Cero", "Cero", "Aeuros"})
            program.click(program.key(std::string(key)));
        EXPECT_EQ(driven::text(program.display()), L"6,01");
    }
    for (const std::wstring &name : LoadedByName)
        EXPECT_FALSE(fs::exists(markOf(folder.path() / name))) << fs::path(name).string() << " was loaded";
}

} // namespace
