// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#pragma once

namespace divisa {

// Rounds to two decimals: scale by 100 in double, round half to even,
// scale back. The tie rule matters: 2,5 euros are 415.965 pesetas, whose
// scaled product is exactly 41596.5, and that goes to 415,96, not 415,97.
// A value too large to scale, or too large to have hundredths at all
// (2^52 and above every double is whole), is returned as it is.
double roundToHundredths(double value);

// The same rounding as a whole number of hundredths (2,5 x 166,386 gives
// 41596), for values below 2^52, which are the ones roundToHundredths rounds.
double roundedHundredths(double value);
inline constexpr double NoFractionFrom = 4503599627370496.0; // 2^52: every double from here is whole

} // namespace divisa
