// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/rounding.h"

#include <cmath>

namespace converter {

double roundToHundredths(double value)
{
    // From 2^52 on a double has no fraction left; that bound also keeps the
    // scaling by 100 far from overflow, and the scaled value below 2^59, so
    // its floor fits a 64-bit integer. NaN fails the test and passes through.
    constexpr double NoFractionFrom = 4503599627370496.0; // 2^52
    if (!(std::fabs(value) < NoFractionFrom))
        return value;
    // Done by hand rather than with nearbyint so that the result never
    // depends on the floating-point environment's rounding mode.
    const double scaled = value * 100.0;
    const double below = std::floor(scaled);
    const double fraction = scaled - below; // subtracting the floor is always exact
    const bool odd = static_cast<long long>(below) % 2 != 0;
    return (fraction > 0.5 || (fraction == 0.5 && odd) ? below + 1.0 : below) / 100.0;
}

} // namespace converter
