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

    return {ConversionError::None, writeNumber(roundToHundredths(result)), *amount, result};
}

} // namespace divisa
