// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Reading and writing amounts as the converter's display shows them.
// The display always speaks Spanish number conventions, whatever the
// process locale says: a comma separates the decimals and a point groups
// the integer digits in threes. The keypad only ever appends commas, so
// following a point-decimal locale would silently read "1,5" as 15.
// Nothing here knows about windows or currencies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace divisa {

inline constexpr char DecimalSeparator = ',';
inline constexpr char GroupSeparator = '.';
// Significant digits written, the most a double keeps for any decimal text.
inline constexpr int SignificantDigits = 15;

// Reads a display text as a number, or nothing when it cannot be read.
// Accepted: leading and trailing spaces, one optional sign, digits with
// points only between whole groups of three in the integer part
// ("12.345.678"), at most one comma anywhere among the digits (",5", "5,"),
// and an optional exponent ("1,5E+20"). Refused: anything else, including
// spaces only, "inf", "nan", hexadecimal, and magnitudes beyond a double.
// A magnitude too small for a double reads as zero of its sign.
std::optional<double> readNumber(std::string_view text);

// Writes a finite number with SignificantDigits significant digits and no
// trailing zeros: fixed notation for decimal exponents from -4 to 14,
// otherwise "d,dddE+XX" (sign always, at least two exponent digits).
// Zero, including negative zero, is written "0".
std::string writeNumber(double value);

// The text writeNumber gives for hundredths / 100, made from the integer
// alone, without the general formatting: every number of hundredths below
// 10^15 in magnitude has at most 15 significant digits, which the double
// nearest to it keeps. So 41596 is "415,96", 60 is "0,6", -100 is "-1".
std::string writeHundredths(long long hundredths);
inline constexpr long long MaxExactHundredths = 1'000'000'000'000'000; // 10^15

} // namespace divisa
