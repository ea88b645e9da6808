// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The font the windows were laid out in. The tables' twips were measured
// with its captions: in a wider face "Info. del sistema..." no longer fits
// its key. Each toolkit asks for it by this name and size, and says what
// stands in where it is missing.
#pragma once

#include <string_view>

namespace layout {

inline constexpr std::string_view ClassicFontFace = "MS Sans Serif";

// The windows' own text, for every control that does not choose another:
// the classic size of dialogs and message boxes.
inline constexpr int WindowPointSize = 8;

} // namespace layout
