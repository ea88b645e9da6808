// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Rounds a converted amount to hundredths, the one rounding the converter
// does. Reading and writing the numbers is left to numberreader.h and
// numberwriter.h.
#pragma once

namespace converter {

// Rounds to two decimals: the value times 100, rounded to a double, then
// half to even, then scaled back. The tie rule matters: 2,5 euros are 415.965
// pesetas, whose scaled product is exactly 41596.5, and that goes to 415,96,
// not 415,97. The tie is decided on the scaled double, not on the value:
// 7,5 euros give the double 1247.894999..., whose scaled product rounds to
// the tie 124789.5 and goes to 1247,9; 32,5 euros give 5407.545000...07,
// whose scaled product is the tie 540754.5 and goes to 5407,54.
// A value too large to scale, or too large to have hundredths at all
// (2^52 and above every double is whole), is returned as it is.
double roundToHundredths(double value);

} // namespace converter
