// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The registry editor's export format, read for the values of one key below
// HKEY_LOCAL_MACHINE: "Windows Registry Editor Version 5.00" or "REGEDIT4",
// UTF-8 or UTF-16LE with a byte-order mark, lines continued with a backslash,
// names in any case. Only the key asked for is kept, so that a file of 16 MiB
// costs one pass over its bytes and not a copy of every line. What cannot be
// parsed is skipped and reads as absent. Files and handles are the store's
// business (registrystore.h).
#pragma once

#include "registry/registry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace registry {

struct RegistryValue {
    std::uint32_t type = RegNone;
    std::string data; // the bytes a query returns, texts in UTF-8
};
// A key's values by lower-case name ("" for the default value).
using RegistryValues = std::map<std::string, RegistryValue>;

// The values of the key `keyName`, a path below HKEY_LOCAL_MACHINE. A key
// exists when a key below it does, even if the export never names it on a
// line of its own; it then holds no values. Nothing when the key is not there.
std::optional<RegistryValues> readExportedKey(std::string_view contents, std::string_view keyName);

// Names compare in any case: "PATH" is "path". The keys of RegistryValues
// are names folded this way.
std::string lowerAscii(std::string_view text);

} // namespace registry
