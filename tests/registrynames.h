// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The registry's names that the system-information launcher reads, as the
// tests write them into registries and exports of their own.
#pragma once

#include <string>

namespace registrynames {

// HKEY_LOCAL_MACHINE's key whose PATH names the program.
inline const std::string PathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline const std::string PathValue = "PATH";
// HKEY_LOCAL_MACHINE's key whose MSINFO names the program's folder.
inline const std::string FolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline const std::string FolderValue = "MSINFO";

// A key's line in an export: "[HKEY_LOCAL_MACHINE\...]".
inline std::string section(const std::string &key)
{
    return "[HKEY_LOCAL_MACHINE\\" + key + "]\n";
}

} // namespace registrynames
