// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/conversion.h"

#include "converter/numberwriter.h"
#include "converter/rounding.h"

#include <cmath>
#include <cstdlib>

namespace converter {
namespace {

ConversionError readError(ReadError error)
{
    switch (error) {
    case ReadError::None:
        return ConversionError::None;
    case ReadError::NotANumber:
        return ConversionError::NotANumber;
    case ReadError::StrayCharacter:
        return ConversionError::StrayCharacter;
    case ReadError::DecimalPoint:
        return ConversionError::DecimalPoint;
    case ReadError::TooLarge:
        return ConversionError::AmountTooLarge;
    }
    std::abort(); // every error has its case above, which the build checks
}

// The key reads the other currency than the mark says: "1000 pts" with the
// key that reads euros. The user is told which key converts it.
ConversionError markError(Currency currency, Direction direction)
{
    if (currency == Currency::Pesetas && direction == Direction::ToPesetas)
        return ConversionError::AmountInPesetas;
    if (currency == Currency::Euros && direction == Direction::ToEuros)
        return ConversionError::AmountInEuros;
    return ConversionError::None;
}

} // namespace

Conversion convert(std::string_view display, Direction direction)
{
    const AmountRead amount = readAmount(display.empty() ? std::string_view("0") : display);
    if (const ConversionError error = readError(amount.error); error != ConversionError::None)
        return {error, {}, 0.0, 0.0, amount.culprit};
    if (const ConversionError error = markError(amount.currency, direction); error != ConversionError::None)
        return {error, {}, 0.0, 0.0, {}};
    const double result =
        direction == Direction::ToEuros ? amount.value / PesetasPorEuro : amount.value * PesetasPorEuro;
    if (!std::isfinite(result))
        return {ConversionError::ResultTooLarge, {}, 0.0, 0.0, {}};
    return {ConversionError::None, writeNumber(roundToHundredths(result)), amount.value, result, {}};
}

std::string withUnit(std::string_view display, Direction direction)
{
    // Only one itself is singular in Spanish: "1 euro", but "0,5 euros".
    const bool one = display == "1" || display == "-1";
    const std::string_view unit =
        direction == Direction::ToEuros ? (one ? "euro" : "euros") : (one ? "peseta" : "pesetas");
    return std::string(display) + ' ' + std::string(unit);
}

} // namespace converter
