// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The value lines of a registry export, "name"="text", dword:0000002a,
// hex:01,02 and hex(N):..., decoded into the bytes a query returns.
#pragma once

#include "registry/registryexport.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace registry {

// A value line, "name"=data or @=data, as its lower-case name and its value;
// nothing for anything else. `unicodeFile`: a version 5 file, whose hex(N)
// texts are UTF-16LE.
std::optional<std::pair<std::string, RegistryValue>> parseValueLine(std::string_view line, bool unicodeFile);

// UTF-16LE bytes appended to `out` as UTF-8; a lone surrogate or an odd last
// byte becomes U+FFFD.
void appendUtf16AsUtf8(std::string &out, std::string_view bytes);

} // namespace registry
