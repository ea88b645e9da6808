// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Writes a number as the converter's display shows it. It decides the digits
// and the form (fixed or exponent); rounding to hundredths is left to
// rounding.h, reading back to numberreader.h.
#pragma once

#include <string>

namespace converter {

// Writes a finite number with SignificantDigits significant digits and no
// trailing zeros: fixed notation for decimal exponents from -4 to 14
// ("0,0001", "123456789012345"), otherwise "d,dddE+XX" with the exponent's
// sign always and at least two of its digits ("1E+15", "1,66386E+308").
// Zero, including negative zero, is written "0". A value that is not finite
// has no text, and stops the program.
std::string writeNumber(double value);

} // namespace converter
