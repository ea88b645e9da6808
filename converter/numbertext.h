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

#include <string_view>

namespace converter {

inline constexpr char DecimalSeparator = ',';
inline constexpr char GroupSeparator = '.';
// Significant digits written, the most a double keeps for any decimal text.
inline constexpr int SignificantDigits = 15;

// U+00A0 and U+202F in UTF-8: spreadsheets and web pages group digits with
// them ("1 000,50"), and put them between an amount and its currency.
inline constexpr std::string_view NoBreakSpace = "\xC2\xA0";
inline constexpr std::string_view NarrowNoBreakSpace = "\xE2\x80\xAF";

// What a pasted amount may carry around it, and is read past: spaces, tabs,
// line ends (a spreadsheet cell copies with one) and the two no-break spaces;
// each with the words a message names it by, as it shows nothing between
// quotes.
struct Blank {
    std::string_view text;
    std::string_view name;
};
inline constexpr Blank Blanks[] = {
    {" ", "El espacio"},         {"\t", "El tabulador"},       {"\r", "El salto de línea"},
    {"\n", "El salto de línea"}, {NoBreakSpace, "El espacio"}, {NarrowNoBreakSpace, "El espacio"},
};

// What may group the integer digits in threes instead of the point: a space
// of either kind. One number uses one kind throughout ("1 000 000").
inline constexpr std::string_view GroupSeparators[] = {".", " ", NoBreakSpace, NarrowNoBreakSpace};

} // namespace converter
