// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// One press of a conversion key, without a window: the display text goes
// in, the new display text and the two numbers the window keeps come out.
// Reading lives in amountreader.h, writing in numberwriter.h, rounding in
// rounding.h; the words that tell the user about a refusal, in messages.h.
#pragma once

#include "converter/amountreader.h"

#include <string>
#include <string_view>

namespace converter {

// Pesetas for one euro, fixed by law in 1998.
inline constexpr double PesetasPorEuro = 166.386;

enum class Direction {
    ToEuros,   // the display holds pesetas
    ToPesetas, // the display holds euros
};

enum class ConversionError {
    None,
    NotANumber,      // no number, and no one character to blame: " ", ",", "€"
    StrayCharacter,  // a character that no number has there: "12a", "1,2,3"; see `culprit`
    DecimalPoint,    // a point used as a decimal point: "12.5"; see `culprit`
    AmountTooLarge,  // the amount is beyond a double, so it cannot be read: "1,8E+308", "1E+400"
    ResultTooLarge,  // the amount reads, but the result is beyond a double: "1,1E+306" to pesetas
    AmountInPesetas, // marked as pesetas, but the key reads euros: "1000 pts" to pesetas
    AmountInEuros,   // marked as euros, but the key reads pesetas: "5 €" to euros
};

struct Conversion {
    ConversionError error = ConversionError::None;
    std::string display;    // the new display text; empty on error
    double Cantidad = 0.0;  // the amount read
    double Resultado = 0.0; // the result before rounding
    Culprit culprit;        // for StrayCharacter and DecimalPoint
};

// An empty display counts as "0". On error, nothing of the result but
// `error` and `culprit` is meaningful, and the caller keeps its display and
// fields. A text that is not a number is refused before its mark is looked
// at.
Conversion convert(std::string_view display, Direction direction);

// What a screen reader says of a result `display` in the currency
// `direction` converts to: "6,01 euros", "1 peseta".
std::string withUnit(std::string_view display, Direction direction);

} // namespace converter
