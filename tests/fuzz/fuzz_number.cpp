// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Any display text through the reader and both conversions. Besides not
// crashing: whatever is read and converted, the text written reads back,
// to the rounded value itself while 15 digits hold its hundredths, and
// always to a value that is written the same way again.
#include "conversion.h"
#include "numbertext.h"
#include "rounding.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkConversion(std::string_view text, divisa::Direction direction)
{
    const auto result = divisa::convert(text, direction);
    if (result.error != divisa::ConversionError::None) {
        check(result.display.empty());
        return;
    }
    check(std::isfinite(result.resultado));
    const double rounded = divisa::roundToHundredths(result.resultado);
    check(divisa::writeNumber(rounded) == result.display);
    const auto back = divisa::readNumber(result.display);
    check(back.has_value());
    if (std::fabs(rounded) < 1e13)
        check(*back == rounded);
    check(divisa::writeNumber(*back) == result.display);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    if (const auto value = divisa::readNumber(text))
        check(std::isfinite(*value));
    checkConversion(text, divisa::Direction::ToEuros);
    checkConversion(text, divisa::Direction::ToPesetas);
    return 0;
}
