// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/conversion.h"

#include "converter/numberreader.h"
#include "converter/numberwriter.h"
#include "converter/rounding.h"

#include <cmath>

namespace converter {

Conversion convert(std::string_view display, Direction direction)
{
    const NumberRead amount = readNumber(display.empty() ? std::string_view("0") : display);
    switch (amount.error) {
    case ReadError::None:
        break;
    case ReadError::NotANumber:
        return {ConversionError::Unreadable, {}, 0.0, 0.0};
    case ReadError::TooLarge:
        return {ConversionError::TooLarge, {}, 0.0, 0.0};
    }
    const double result =
        direction == Direction::ToEuros ? amount.value / PesetasPorEuro : amount.value * PesetasPorEuro;
    if (!std::isfinite(result))
        return {ConversionError::TooLarge, {}, 0.0, 0.0};
    return {ConversionError::None, writeNumber(roundToHundredths(result)), amount.value, result};
}

} // namespace converter
