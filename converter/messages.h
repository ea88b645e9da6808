// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What the converter tells the user when a key changes nothing, in the
// words both front ends show, letter for letter.
#pragma once

#include "converter/conversion.h"

#include <string_view>

namespace converter {

inline constexpr std::string_view UnreadableMessage = "El texto de la pantalla no es un número que se pueda convertir.";
inline constexpr std::string_view TooLargeMessage = "El resultado es demasiado grande para mostrarlo.";
// The number is MaxDisplayLength (keypad.h); a test holds the two together.
inline constexpr std::string_view TooLongMessage =
    "El texto es demasiado largo: la pantalla admite 1000 caracteres como máximo.";

// The message for a refused conversion; empty for none.
constexpr std::string_view messageFor(ConversionError error)
{
    switch (error) {
    case ConversionError::None:
        return {};
    case ConversionError::Unreadable:
        return UnreadableMessage;
    case ConversionError::TooLarge:
        return TooLargeMessage;
    }
    return {};
}

} // namespace converter
