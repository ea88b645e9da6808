// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The value lines of a registry export, "name"="text", dword:0000002a,
// hex:01,02, hex(N):... and "name"=-, decoded into the bytes a query returns.
#pragma once

#include "registry/registryexport.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace registry {

class LineChars;

// What a value line says of the value looked up.
struct ValueLine {
    bool deletion = false; // "name"=-: the value is gone
    RegistryValue value;   // otherwise its new value
};

// Reads the value line in `chars` if it is about the value `name` (in any
// case; "" for the default value, written @), keeping at most `keep` bytes of
// its data; nothing for a line about another value or one that cannot be
// read. `unicodeFile`: a version 5 file, whose hex(N) texts are UTF-16LE.
std::optional<ValueLine> readValueLine(LineChars &chars, std::string_view name, bool unicodeFile, std::size_t keep);

} // namespace registry
