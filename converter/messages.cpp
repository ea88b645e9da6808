// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/messages.h"

#include "converter/numbertext.h"

namespace converter {
namespace {

// A character as the message names it: blanks and control characters show
// nothing between quotes, so they are named in words.
std::string characterName(const std::string &c)
{
    if (c == " " || c == NoBreakSpace || c == NarrowNoBreakSpace)
        return "El espacio";
    if (c == "\t")
        return "El tabulador";
    if (c == "\r" || c == "\n")
        return "El salto de línea";
    if (c.size() == 1 && (static_cast<unsigned char>(c[0]) < 0x20 || c[0] == 0x7F))
        return "Un carácter de control";
    return "El carácter «" + c + "»";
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
    return {};
}

} // namespace converter
