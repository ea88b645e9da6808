// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The registry editor's export format, read for one key below
// HKEY_LOCAL_MACHINE and one of its values: "Windows Registry Editor Version
// 5.00" or "REGEDIT4", UTF-8 or UTF-16LE with a byte-order mark, lines
// continued with a backslash, names in any case, and deletion lines applied in
// file order as an import applies them. Each lookup is one pass over the
// file's bytes that keeps only what it was asked for: no copy of a line, no
// other key, no other value, and of the value no more bytes than the caller
// can take, so that no file costs more memory than its own bytes. What cannot
// be parsed is skipped and reads as absent. Files and handles are the store's
// business (registrystore.h).
#pragma once

#include "registry/registry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace registry {

struct RegistryValue {
    std::uint32_t type = RegNone;
    std::string data;     // the first bytes a query returns, texts in UTF-8
    std::size_t size = 0; // all the bytes the value has; more than data.size()
                          // when the value is longer than what was kept
};

// Whether the key `keyName`, a path below HKEY_LOCAL_MACHINE, is there. A key
// exists when a key below it does, even if the export never names it on a
// line of its own; "[-HKEY_LOCAL_MACHINE\path]" deletes a key and every key
// below it until a later line names it again. The root is always there.
bool hasExportedKey(std::string_view contents, std::string_view keyName);

// The value `valueName` ("" for the default value) of the key `keyName`, with
// at most `keep` bytes of its data kept; nothing when it is not there, was
// deleted ("name"=-, or its key deleted) after its last line, or cannot be
// read: a line that does not parse, that the file's end cuts off, or a text
// in hex without its terminating zero.
std::optional<RegistryValue> readExportedValue(std::string_view contents, std::string_view keyName,
                                               std::string_view valueName, std::size_t keep);

} // namespace registry
