// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// One press of a conversion key, without a window: the display text goes
// in, the new display text and the two numbers the window keeps come out.
// Reading lives in numberreader.h, writing in numberwriter.h, rounding in
// rounding.h; telling the user about a refusal is the window's business.
#pragma once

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
    Unreadable, // the display text is not a number: "1,2,3", "abc", " "
    TooLarge,   // the amount typed, or the result, is beyond a double: "1,8E+308"
};

struct Conversion {
    ConversionError error = ConversionError::None;
    std::string display;    // the new display text; empty on error
    double cantidad = 0.0;  // the amount read
    double resultado = 0.0; // the result before rounding
};

// An empty display counts as "0". On error, nothing of the result but
// `error` is meaningful, and the caller keeps its display and fields.
Conversion convert(std::string_view display, Direction direction);

} // namespace converter
