// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What the two halves of the export reader share: the key headers
// (registryexport.cpp) and the value lines (registryvalue.cpp) are read with
// the same idea of a blank and of letter case. Only those two files and their
// tests include it.
#pragma once

#include <optional>
#include <string_view>

namespace registry {

// The blanks the registry editor may leave around a line or between the
// bytes of a hex list.
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Without the blanks at either end.
std::string_view trimBlanks(std::string_view text);

// Letter case folded the way names compare: ASCII letters only, as the
// registry editor's files name keys and values in ASCII.
constexpr char lowerAsciiChar(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b);

// "[HKEY_LOCAL_MACHINE\path]" gives "path" ("" for the root itself); a key of
// another root, or a line that is not a key, gives nothing.
std::optional<std::string_view> parseKeyHeader(std::string_view line);

} // namespace registry
