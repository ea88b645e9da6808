// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The colours the user chose for windows on Windows.
#pragma once

#include "layout/twips.h"

namespace platform {

// The colour of text on a window's face, that face, and whether the user
// asked for high contrast, in which case the colours are the user's.
struct SystemColours {
    layout::Rgb text;
    layout::Rgb face;
    bool highContrast = false;
};

SystemColours systemColours();

} // namespace platform
