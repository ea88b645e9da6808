// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Reads a display text as a number. It knows the grammar of the display's
// numbers and the range of a double; it leaves writing to numberwriter.h
// and knows nothing of currencies or windows.
#pragma once

#include <string_view>

namespace converter {

enum class ReadError {
    None,       // the text is a number and `value` holds it
    NotANumber, // the text does not follow the grammar: " ", "1,2,3", "1.5", "inf"
    TooLarge,   // a number, but beyond the largest double: "1,8E+308"
};

struct NumberRead {
    ReadError error = ReadError::None;
    double value = 0.0; // 0 unless error is None
};

// Accepted: leading and trailing spaces, one optional sign, digits with
// points only between whole groups of three in the integer part
// ("12.345.678"), at most one comma anywhere among the digits (",5", "5,"),
// and an optional exponent: E or e, an optional sign and digits ("1,5E+20").
// Anything else is not a number, including spaces only, "inf", "nan" and
// hexadecimal. A magnitude too small for a double reads as zero of its sign.
NumberRead readNumber(std::string_view text);

} // namespace converter
