// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The number conventions the converter's display speaks, shared by the
// reader (numberreader.h), the writer (numberwriter.h) and the keypad.
// They are Spanish whatever the process locale says: a comma separates the
// decimals and a point groups the integer digits in threes. The keypad only
// ever appends commas, so following a point-decimal locale would silently
// read "1,5" as 15.
#pragma once

namespace converter {

inline constexpr char DecimalSeparator = ',';
inline constexpr char GroupSeparator = '.';
// Significant digits written, the most a double keeps for any decimal text.
inline constexpr int SignificantDigits = 15;

} // namespace converter
