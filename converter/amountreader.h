// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Reads an amount as people write and paste it: a number (numberreader.h)
// with blanks around it and perhaps a currency mark before or after, which
// tells what the amount is. Whether that suits the key pressed is decided in
// conversion.h; the words a user reads, in messages.h.
#pragma once

#include "converter/numberreader.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace converter {

enum class Currency {
    Unmarked, // no mark: the key pressed says what the amount is
    Euros,    // "€", "EUR", "euro", "euros"
    Pesetas,  // "pta", "ptas", "pts", "peseta", "pesetas", "₧", "ESP"
};

// The character to blame for a text that is not a number, as a user finds it.
struct Culprit {
    std::string character;    // in UTF-8; empty when no one character is to blame
    std::size_t position = 0; // counted in characters from 1
};

struct AmountRead {
    ReadError error = ReadError::None;
    double value = 0.0; // 0 unless error is None
    Currency currency = Currency::Unmarked;
    Culprit culprit; // for StrayCharacter and DecimalPoint
};

// Accepted: blanks at either end; one currency mark, in any letter case,
// before or after the number, with or without blanks between ("€ 12,50",
// "1.000 pts", "5€"); and a number as readNumber() reads it. A second mark,
// or a mark between sign and digits, is not read past: nothing is guessed.
AmountRead readAmount(std::string_view text);

} // namespace converter
