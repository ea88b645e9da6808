// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The registry layer on Windows: straight through to advapi32.
#include "registry/registry_win32.h"

#include <utility>

namespace registry {
namespace {

// The handle is signed and pointer-wide, so on 64-bit Windows HkeyLocalMachine arrives as
// 0xFFFFFFFF80000002, the value of the system's own HKEY_LOCAL_MACHINE.
HKEY toHkey(RegistryHandle handle)
{
    return reinterpret_cast<HKEY>(handle);
}

class Win32Registry : public Registry
{
public:
    explicit Win32Registry(OpenKeyCall openKey)
        : m_openKey(std::move(openKey))
    {}

    long openKey(RegistryHandle root, const std::string &name, std::uint32_t access, RegistryHandle &key) override
    {
        // Starts as null so that `key` becomes 0, not an indeterminate value, when the call fails
        // without storing a handle.
        HKEY opened = nullptr;
        const LSTATUS status = m_openKey(toHkey(root), name.c_str(), 0, access, &opened);
        key = reinterpret_cast<RegistryHandle>(opened);
        return status;
    }

    long queryValue(RegistryHandle key, const std::string &valueName, std::uint32_t &type, unsigned char *data,
                    std::uint32_t &size) override
    {
        // DWORD is a different type from std::uint32_t, so the call works on locals. They are
        // copied back whatever the status, which is how a caller given ErrorMoreData learns the
        // size needed.
        DWORD valueType = 0;
        DWORD valueSize = size;
        const LSTATUS status = RegQueryValueExA(toHkey(key), valueName.c_str(), nullptr, &valueType, data, &valueSize);
        type = valueType;
        size = valueSize;
        return status;
    }

    long closeKey(RegistryHandle key) override { return RegCloseKey(toHkey(key)); }

private:
    OpenKeyCall m_openKey;
};

} // namespace

// `openKey` must hold a callable: an empty one is accepted here and throws std::bad_function_call
// at the first openKey().
std::unique_ptr<Registry> win32Registry(OpenKeyCall openKey)
{
    return std::make_unique<Win32Registry>(std::move(openKey));
}

std::unique_ptr<Registry> systemRegistry()
{
    return win32Registry(RegOpenKeyExA);
}

} // namespace registry
