// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/messages.h"

#include "converter/numbertext.h"
#include "text/characters.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace converter {
namespace {

struct CodeRange {
    std::uint32_t first, last;
};

// Unicode's format characters (general category Cf, Unicode 15): they
// draw nothing, and some turn the text around them (U+202E writes what
// follows from right to left), so quoted in a message they would hide or
// scramble it.
// clang-format off
constexpr CodeRange FormatCharacters[] = {
    {0x00AD, 0x00AD}, {0x0600, 0x0605}, {0x061C, 0x061C}, {0x06DD, 0x06DD}, {0x070F, 0x070F},
    {0x0890, 0x0891}, {0x08E2, 0x08E2}, {0x180E, 0x180E}, {0x200B, 0x200F}, {0x202A, 0x202E},
    {0x2060, 0x2064}, {0x2066, 0x206F}, {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB}, {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};
// clang-format on

// The code point of a character of one to four UTF-8 bytes; nothing for
// anything else.
std::optional<std::uint32_t> codePoint(std::string_view c)
{
    if (c.empty())
        return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(c[i])); };
    const std::uint32_t lead = byte(0);
    const std::size_t length = text::utf8Length(c[0]);
    if (length == 0 || length != c.size())
        return std::nullopt;
    std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (byte(i) & 0x3F);
    return code;
}

bool isFormatCharacter(std::uint32_t code)
{
    return std::any_of(std::begin(FormatCharacters), std::end(FormatCharacters),
                       [code](const CodeRange &r) { return r.first <= code && code <= r.last; });
}

// "U+202E": how Unicode names a character by its code.
std::string codeName(std::uint32_t code)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

// A quoted character is set apart from the sentence (first-strong isolate
// U+2068 … pop directional isolate U+2069): a Hebrew or Arabic letter is
// drawn in its own direction and the sentence around it stays as written.
constexpr std::string_view IsolateStart = "\u2068";
constexpr std::string_view IsolateEnd = "\u2069";

// A character as the message names it: blanks, control and format
// characters show nothing between quotes, so they are named in words or by
// their code.
std::string characterName(const std::string &c)
{
    for (const Blank &blank : Blanks) {
        if (c == blank.text)
            return std::string(blank.name);
    }
    if (c.size() == 1 && (static_cast<unsigned char>(c[0]) < 0x20 || c[0] == 0x7F))
        return "Un carácter de control";
    if (const auto code = codePoint(c); code && isFormatCharacter(*code))
        return "El carácter invisible " + codeName(*code);
    return "El carácter «" + std::string(IsolateStart) + c + std::string(IsolateEnd) + "»";
}

std::string strayCharacter(const Culprit &culprit)
{
    return characterName(culprit.character) + " en la posición " + std::to_string(culprit.position)
        + " no forma parte de un número.";
}

std::string decimalPoint(const Culprit &culprit)
{
    return "El punto de la posición " + std::to_string(culprit.position)
        + " solo separa los miles, como en 1.000: para los decimales use la coma decimal, como en 12,5.";
}

} // namespace

std::string messageFor(const Conversion &conversion)
{
    switch (conversion.error) {
    case ConversionError::None:
        return {};
    case ConversionError::NotANumber:
        return std::string(NotANumberMessage);
    case ConversionError::StrayCharacter:
        return strayCharacter(conversion.culprit);
    case ConversionError::DecimalPoint:
        return decimalPoint(conversion.culprit);
    case ConversionError::AmountTooLarge:
        return std::string(AmountTooLargeMessage);
    case ConversionError::ResultTooLarge:
        return std::string(ResultTooLargeMessage);
    case ConversionError::AmountInPesetas:
        return std::string(AmountInPesetasMessage);
    case ConversionError::AmountInEuros:
        return std::string(AmountInEurosMessage);
    }
    std::abort(); // every error has its case above, which the build checks
}

} // namespace converter
