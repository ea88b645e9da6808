// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The system DLLs that divisalix.exe loads while it runs come from the
// system's folder, never from beside the program: a DLL of the same name
// planted there (a downloads folder holds anything) is not loaded, even
// where the system would prefer it to its own.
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

// While it lives, Wine loads a native DLL of each of `dlls` before its own
// builtin one in `program`: the application's DLL overrides in Wine's
// registry, which a process reads as it starts.
class PreferNative
{
public:
    PreferNative(const std::wstring &program, const std::vector<std::wstring> &dlls)
        : m_key(L"Software\\Wine\\AppDefaults\\" + program + L"\\DllOverrides")
    {
        for (const std::wstring &dll : dlls) {
            const std::wstring name = dll.substr(0, dll.rfind(L'.'));
            const std::wstring order = L"native,builtin";
            RegSetKeyValueW(HKEY_CURRENT_USER, m_key.c_str(), name.c_str(), REG_SZ, order.c_str(),
                            DWORD((order.size() + 1) * sizeof(wchar_t)));
        }
    }
    ~PreferNative() { RegDeleteTreeW(HKEY_CURRENT_USER, m_key.c_str()); }
    PreferNative(const PreferNative &) = delete;
    PreferNative &operator=(const PreferNative &) = delete;

private:
    std::wstring m_key;
};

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

    // Wine takes its own builtin DLL of these names before any beside the
    // program, whatever the program asks; told to prefer a native one, it
    // takes the planted one wherever the program's search reaches it.
    // Not ole32: Wine's own DLLs that import it (oleacc among them) take it
    // by the plain search order, where Windows keeps it among its known
    // DLLs, always from the system's folder.
    const PreferNative preferred(L"divisalix.exe", {L"oleacc.dll", L"oleaut32.dll", L"uiautomationcore.dll"});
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
