// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Rounds a converted amount to hundredths, the one rounding the converter
// does. Reading and writing the numbers is left to numberreader.h and
// numberwriter.h.
#pragma once

namespace converter {

// Rounds to two decimals: scale by 100 in double, round half to even,
// scale back. The tie rule matters: 2,5 euros are 415.965 pesetas, whose
// scaled product is exactly 41596.5, and that goes to 415,96, not 415,97.
// A value too large to scale, or too large to have hundredths at all
// (2^52 and above every double is whole), is returned as it is.
double roundToHundredths(double value);

} // namespace converter
