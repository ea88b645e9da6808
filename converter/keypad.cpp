// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/keypad.h"

#include "converter/conversion.h"
#include "converter/messages.h"
#include "converter/numbertext.h"
#include "text/characters.h"

#include <cstdlib>

namespace converter {
namespace {

// What a key that writes `text` does: refused when the text would not fit.
KeyOutcome showing(std::string text, std::optional<Fields> fields = std::nullopt)
{
    if (!fitsDisplay(displayLength(text)))
        return {.refusal = std::string(TooLongMessage)};
    return {.display = std::move(text), .fields = fields};
}

KeyOutcome convertDisplay(std::string_view display, Direction direction)
{
    Conversion result = convert(display, direction);
    if (result.error != ConversionError::None)
        return {.refusal = messageFor(result)};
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
    const std::string text(display);
    switch (key) {
    case Key::Cero:
        return showing(text + '0');
    case Key::Uno:
        return showing(text + '1');
    case Key::Dos:
        return showing(text + '2');
    case Key::Tres:
        return showing(text + '3');
    case Key::Cuatro:
        return showing(text + '4');
    case Key::Cinco:
        return showing(text + '5');
    case Key::Seis:
        return showing(text + '6');
    case Key::Siete:
        return showing(text + '7');
    case Key::Ocho:
        return showing(text + '8');
    case Key::Nueve:
        return showing(text + '9');
    case Key::Punto:
        // The caption is a point, but the key writes the decimal comma the
        // converter reads and writes.
        return showing(text + DecimalSeparator);
    case Key::Borrar:
        // One space, not an empty text: an empty display converts as 0,
        // while this one is refused until a digit follows.
        return showing(" ", Fields{});
    case Key::Aeuros:
        return convertDisplay(display, Direction::ToEuros);
    case Key::Apesetas:
        return convertDisplay(display, Direction::ToPesetas);
    case Key::Acerca:
        return {.display = text, .opensAbout = true};
    }
    std::abort(); // every key has its case above, which the build checks
}

} // namespace converter
