// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/keypad.h"

#include "converter/conversion.h"
#include "converter/messages.h"
#include "converter/numbertext.h"
#include "text/characters.h"

namespace converter {
namespace {

// What a key that writes `text` does: refused when the text would not fit.
KeyOutcome showing(std::string text, std::optional<Fields> fields = std::nullopt)
{
    if (!fitsDisplay(displayLength(text)))
        return {std::nullopt, std::string(TooLongMessage), std::nullopt, {}};
    return {std::move(text), {}, fields, {}};
}

KeyOutcome convertDisplay(std::string_view display, Direction direction)
{
    Conversion result = convert(display, direction);
    if (result.error != ConversionError::None)
        return {std::nullopt, messageFor(result), std::nullopt, {}};
    KeyOutcome outcome = showing(result.display, Fields{result.Cantidad, result.Resultado});
    if (outcome.display)
        outcome.announcement = withUnit(result.display, direction);
    return outcome;
}

} // namespace

std::size_t displayLength(std::string_view text)
{
    std::size_t units = 0;
    for (const char c : text) {
        if (text::startsCharacter(c))
            units += text::utf16Units(c);
    }
    return units;
}

KeyOutcome pressKey(Key key, std::string_view display)
{
    switch (key) {
    case Key::Punto:
        // The caption is a point, but the key writes the decimal comma the
        // converter reads and writes.
        return showing(std::string(display) + DecimalSeparator);
    case Key::Borrar:
        // One space, not an empty text: an empty display converts as 0,
        // while this one is refused until a digit follows.
        return showing(" ", Fields{});
    case Key::Aeuros:
        return convertDisplay(display, Direction::ToEuros);
    case Key::Apesetas:
        return convertDisplay(display, Direction::ToPesetas);
    case Key::Acerca:
        return {std::string(display), {}, std::nullopt, {}};
    default:
        return showing(std::string(display) + static_cast<char>('0' + static_cast<int>(key)));
    }
}

} // namespace converter
