// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// HKEY_LOCAL_MACHINE read from a file in the registry editor's export format
// ("Windows Registry Editor Version 5.00" or "REGEDIT4"; UTF-8, or UTF-16LE
// with a byte-order mark). The file is read again on every opening of a key,
// so it can change while the program runs, as the registry can. It is read
// only: opening a key with write rights is refused, as Windows refuses it to
// an ordinary user. What cannot be parsed is skipped and reads as absent.
#pragma once

#include "registry.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// What a registry file holds: keys by lower-case path below the root, each
// with its values by lower-case name ("" for the default value).
struct RegistryFileValue {
    std::uint32_t type = RegNone;
    std::string data; // the bytes a query returns, texts in UTF-8
};
using RegistryFileKey = std::map<std::string, RegistryFileValue>;
using RegistryFileKeys = std::map<std::string, RegistryFileKey>;

// Parses the contents of a registry file; nothing for a text without a
// registry editor header.
RegistryFileKeys parseRegistryFile(std::string_view contents);

class RegistryFile : public Registry
{
public:
    // Files larger than this are not registry files this program would use,
    // and read as empty rather than take unbounded time and memory.
    static constexpr std::uintmax_t MaxFileSize = 16 * 1024 * 1024;

    explicit RegistryFile(std::filesystem::path file);

    long openKey(RegistryHandle root, const std::string &name, std::uint32_t access,
                 RegistryHandle &key) override;
    long queryValue(RegistryHandle key, const std::string &valueName, std::uint32_t &type,
                    unsigned char *data, std::uint32_t &size) override;
    long closeKey(RegistryHandle key) override;

    // How many keys are open; zero between calls that close what they open.
    std::size_t openKeyCount() const { return m_open.size(); }

private:
    std::filesystem::path m_file;
    std::map<RegistryHandle, std::shared_ptr<const RegistryFileKey>> m_open;
    RegistryHandle m_nextHandle = 0x100;
};

} // namespace platform
