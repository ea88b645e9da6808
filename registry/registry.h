// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The registry as the program needs it: open a key, read one value, close
// the key, with the Windows registry API's arguments, results and status
// codes, so that code written against it behaves the same on every system.
// On Windows the calls go to advapi32 (registry_win32.cpp); elsewhere
// HKEY_LOCAL_MACHINE is a read-only registry file (registryfile.h,
// registrystore.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace registry {

// A key handle, as wide as a pointer like Windows' HKEY. The predefined roots
// are 32-bit values that widen with their sign, as Windows defines them.
using RegistryHandle = std::intptr_t;
inline constexpr std::int32_t HkeyLocalMachine = static_cast<std::int32_t>(0x80000002u);

// Status codes, with their Windows meanings.
inline constexpr long ErrorSuccess = 0;       // the call did what was asked
inline constexpr long ErrorFileNotFound = 2;  // no such key or value
inline constexpr long ErrorAccessDenied = 5;  // the access asked for is not granted
inline constexpr long ErrorInvalidHandle = 6; // the handle is not an open key
inline constexpr long ErrorMoreData = 234;    // the value does not fit the buffer

// Access rights.
inline constexpr std::uint32_t KeyRead = 0x20019; // read control, query, enumerate, notify

// Value types.
inline constexpr std::uint32_t RegNone = 0;
inline constexpr std::uint32_t RegSz = 1;
inline constexpr std::uint32_t RegExpandSz = 2;
inline constexpr std::uint32_t RegBinary = 3;
inline constexpr std::uint32_t RegDword = 4;
inline constexpr std::uint32_t RegMultiSz = 7;

class Registry
{
public:
    virtual ~Registry() = default;

    // RegOpenKeyExA: opens `name` under `root` with the rights in `access`.
    virtual long openKey(RegistryHandle root, const std::string &name, std::uint32_t access, RegistryHandle &key) = 0;

    // RegQueryValueExA: `size` holds the buffer's capacity in bytes and comes
    // back as the value's size; a value larger than the buffer gives
    // ErrorMoreData. Texts come in the system's 8-bit code page.
    virtual long queryValue(RegistryHandle key, const std::string &valueName, std::uint32_t &type, unsigned char *data,
                            std::uint32_t &size) = 0;

    // RegCloseKey.
    virtual long closeKey(RegistryHandle key) = 0;
};

// The registry of this system: Windows' own, or the registry file the program
// was built to read.
std::unique_ptr<Registry> systemRegistry();

} // namespace registry
