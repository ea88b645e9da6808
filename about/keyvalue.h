// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Reading one registry value as text, with the program's access, size,
// trimming and type rules, through the registry layer (registry.h).
#pragma once

#include "registry/registry.h"

#include <cstdint>
#include <string>

namespace about {

// The bytes a value may take to be read, its terminating zero included.
inline constexpr std::uint32_t ValueCapacity = 1024;

// Reads the value `SubKeyRef` of key `KeyName` under the root `KeyRoot` into
// `KeyVal`, as text. A REG_SZ value comes up to its first zero: its
// terminating one, or one stored inside it ("C:\Tools<NUL>junk" is C:\Tools),
// so that what is later tested and what is later started are the same text.
// A REG_DWORD value comes as the decimal digits of its 32-bit number. True
// when the value was read; otherwise false with `KeyVal` empty: a key that
// cannot be opened, a value that is missing, larger than ValueCapacity bytes with
// its terminating zero, of zero bytes, or of another type. The key is opened
// read-only (KEY_READ): asking for more makes the lookup fail for every
// ordinary user under HKEY_LOCAL_MACHINE. No key stays open after the call.
bool GetKeyValue(registry::Registry &registry, std::int32_t KeyRoot, const std::string &KeyName,
                 const std::string &SubKeyRef, std::string &KeyVal);

} // namespace about
