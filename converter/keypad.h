// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What a key of the converter does to the display text, without a window:
// the digits and the decimal key append, C leaves one space, the conversion
// keys replace the text by the result (conversion.h). The display never
// holds more than MaxDisplayLength characters: a key that would make it
// longer changes nothing and is reported. The window runs a press through
// pressKey() and writes back what comes out; it also asks fitsDisplay()
// of text typed or pasted.
#pragma once

#include "converter/calculadoraform.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace converter {

// A text box lays its whole text out again at every repaint, the caret's
// blink included: with a million characters pasted in, the idle program kept
// a third of a core busy, and with ten million a key took seconds. At 1000
// characters the cost is lost in the noise, and the longest amount anyone
// means fits twice over (the largest double written out with its grouping
// points takes 411). Counted as the text boxes count, in UTF-16 units.
inline constexpr std::size_t MaxDisplayLength = 1000;

// The length of a UTF-8 text in UTF-16 units.
std::size_t displayLength(std::string_view text);

constexpr bool fitsDisplay(std::size_t utf16Length)
{
    return utf16Length <= MaxDisplayLength;
}

// The converter window's two numbers after a key that sets them.
struct Fields {
    double Cantidad = 0.0;
    double Resultado = 0.0;
};

// Each member has its initialiser, so that an outcome names only what it
// sets ({.refusal = ...}) and the compiler takes the rest as meant.
struct KeyOutcome {
    // The new display text; unset when the key is refused.
    std::optional<std::string> display{};
    // Why the key changed nothing, in the user's words; empty otherwise.
    std::string refusal{};
    // The fields' new values, when the key sets them (C and a conversion).
    std::optional<Fields> fields{};
    // After a conversion, what a screen reader says of the new display: the
    // result with its unit ("6,01 euros"). Empty after the other keys, whose
    // edit a screen reader reads as it reads typing.
    std::string announcement{};
    // The About key: it opens the About window, and the display stays.
    bool opensAbout = false;
};

// The effect of `key` on a display holding `display` (UTF-8).
KeyOutcome pressKey(Key key, std::string_view display);

} // namespace converter
