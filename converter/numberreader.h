// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Reads a number as the display writes it, or as a person groups it. It knows
// the grammar of the display's numbers and the range of a double; it leaves
// currency marks to amountreader.h, writing to numberwriter.h, and knows
// nothing of windows.
#pragma once

#include <cstddef>
#include <string_view>

namespace converter {

enum class ReadError {
    None,           // the text is a number and `value` holds it
    NotANumber,     // no number, and no one character to blame: "", " ", ",", "-", "1,2E"
    StrayCharacter, // a character no number has there, at `culprit`: "12a", "1,2,3", "1 0"
    DecimalPoint,   // a point that does not group thousands, as a decimal point would: "12.5", ".5"
    TooLarge,       // a number, but beyond the largest double: "1,8E+308"
};

struct NumberRead {
    ReadError error = ReadError::None;
    double value = 0.0; // 0 unless error is None
    // For StrayCharacter and DecimalPoint, the byte offset in the text of the
    // character to blame; 0 otherwise.
    std::size_t culprit = 0;
};

// Accepted: blanks at either end (numbertext.h), one optional sign, digits
// grouped in threes in the integer part by points, spaces or no-break spaces
// (one kind in a number: "12.345.678", "1 000"), at most one comma anywhere
// among the digits (",5", "5,"), and an optional exponent: E or e, an optional
// sign and digits ("1,5E+20"). Anything else is not a number, including
// blanks only, "inf", "nan" and hexadecimal. A magnitude too small for a
// double reads as zero of its sign.
NumberRead readNumber(std::string_view text);

// The blanks (numbertext.h) at the start and end of `text` left out.
std::string_view trimBlanks(std::string_view text);

} // namespace converter
