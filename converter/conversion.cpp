// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "conversion.h"

#include "numbertext.h"
#include "rounding.h"

#include <cmath>

namespace divisa {

Conversion convert(std::string_view display, Direction direction)
{
    const auto amount = readNumber(display.empty() ? std::string_view("0") : display);
    if (!amount)
        return {ConversionError::Unreadable, {}, 0.0, 0.0};

    const double result = direction == Direction::ToEuros ? *amount / PesetasPorEuro
                                                          : *amount * PesetasPorEuro;
    if (!std::isfinite(result))
        return {ConversionError::TooLarge, {}, 0.0, 0.0};

    // Most results have few enough digits to be written from their whole
    // number of hundredths, which is several times faster than formatting a
    // double and gives the same text as writeNumber(roundToHundredths(...)).
    if (std::fabs(result) < NoFractionFrom) {
        const double hundredths = roundedHundredths(result);
        if (std::fabs(hundredths) < static_cast<double>(MaxExactHundredths))
            return {ConversionError::None, writeHundredths(static_cast<long long>(hundredths)), *amount, result};
    }
    return {ConversionError::None, writeNumber(roundToHundredths(result)), *amount, result};
}

} // namespace divisa
