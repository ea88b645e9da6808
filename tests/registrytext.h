// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Writing registry exports in tests and fuzz targets: the texts as the
// registry editor writes them, a store that answers from them without a
// file, and reading a value back as text.
#pragma once

#include "about/keyvalue.h"
#include "registry/registrystore.h"
#include "text/characters.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace registrytext {

// A registry store whose export is always `contents`.
inline registry::RegistryStore storeOf(std::string contents)
{
    return registry::RegistryStore([contents = std::move(contents)] { return std::optional(contents); });
}

// What readText and queryText give for a value they cannot read.
inline const std::string Absent = "absent";

// The value `valueName` of the open key `key` as text, up to its first zero,
// through a buffer of `capacity` bytes; Absent when the query fails.
inline std::string queryText(registry::Registry &registry, registry::RegistryHandle key, const std::string &valueName,
                             std::uint32_t capacity = about::ValueCapacity)
{
    std::vector<unsigned char> data(capacity + 1, 0);
    std::uint32_t size = capacity, type = 0;
    if (registry.queryValue(key, valueName, type, data.data(), size) != registry::ErrorSuccess)
        return Absent;
    return std::string(reinterpret_cast<const char *>(data.data()));
}

// Opens `keyName` under HKEY_LOCAL_MACHINE, reads its value `valueName` with
// queryText, and closes the key; Absent when the key does not open.
inline std::string readText(registry::Registry &registry, const std::string &keyName, const std::string &valueName,
                            std::uint32_t capacity = about::ValueCapacity)
{
    registry::RegistryHandle key = 0;
    if (registry.openKey(registry::HkeyLocalMachine, keyName, registry::KeyRead, key) != registry::ErrorSuccess)
        return Absent;
    std::string text = queryText(registry, key, valueName, capacity);
    registry.closeKey(key);
    return text;
}

// A text between quotes in an export: backslashes and quotes escaped.
inline std::string quoted(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    out += '"';
    for (const char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

// UTF-8 as UTF-16LE, without byte-order mark; the UTF-8 must be well formed.
inline std::string utf16le(std::string_view utf8)
{
    std::string out;
    out.reserve(2 * utf8.size());
    const auto unit = [&](char32_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>((u >> 8) & 0xFF);
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = std::max<std::size_t>(text::utf8Length(utf8[i]), 1);
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;
        if (c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out;
}

// A registry export file in UTF-16LE with its byte-order mark.
inline std::string utf16File(std::string_view utf8)
{
    return "\xFF\xFE" + utf16le(utf8);
}

} // namespace registrytext
