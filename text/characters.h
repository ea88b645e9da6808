// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The few facts about characters that the rules share: where a character
// starts in UTF-8, how long it is there and in UTF-16 (which the text boxes
// count in), and letter case as names compare, ASCII letters only: the
// currency marks and the registry's key and value names are ASCII.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace text {

// Whether `byte` starts a character in UTF-8, rather than continuing one.
constexpr bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The bytes of the UTF-8 character that `lead` starts; 0 when it starts none.
constexpr std::size_t utf8Length(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 0;
}

// The UTF-16 units of the character `lead` starts: two beyond the first
// 65536 code points, which are the ones of four UTF-8 bytes.
constexpr std::size_t utf16Units(char lead)
{
    return utf8Length(lead) == 4 ? 2 : 1;
}

constexpr char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

} // namespace text
