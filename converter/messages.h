// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What the converter tells the user when a key changes nothing, in the
// words both front ends show, letter for letter: what is wrong, where if one
// character is to blame, and what to do instead.
#pragma once

#include "converter/conversion.h"

#include <string>
#include <string_view>

namespace converter {

inline constexpr std::string_view NotANumberMessage = "El texto de la pantalla no es un número que se pueda convertir.";
inline constexpr std::string_view AmountTooLargeMessage = "El importe es demasiado grande para leerlo.";
inline constexpr std::string_view ResultTooLargeMessage = "El resultado es demasiado grande para mostrarlo.";
// The keys named by their captions (calculadoraform.h).
inline constexpr std::string_view AmountInPesetasMessage =
    "Este importe está en pesetas: para pasarlo a euros pulse Euro.";
inline constexpr std::string_view AmountInEurosMessage =
    "Este importe está en euros: para pasarlo a pesetas pulse Pts.";
// With the display's limit, MaxDisplayLength (keypad.h), in its words.
inline constexpr std::string_view TooLongMessage =
    "El texto es demasiado largo: la pantalla admite 1000 caracteres como máximo.";

// The message for a refused conversion, naming the character to blame where
// there is one: "El carácter «x» en la posición 3 no forma parte de un
// número.", the character set apart from the sentence's direction; an
// invisible one by its code, "El carácter invisible U+200B en la posición 3
// ..."; empty for none.
std::string messageFor(const Conversion &conversion);

} // namespace converter
