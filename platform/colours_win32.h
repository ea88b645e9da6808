// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The colours the user chose for windows on Windows.
#pragma once

#include "layout/rgb.h"

#include <windows.h>

namespace platform {

// The colour of text on a window's face, that face, and whether the user
// asked for high contrast, in which case the colours are the user's.
struct SystemColours {
    layout::Rgb text;
    layout::Rgb face;
    bool highContrast = false;
};

SystemColours systemColours();

// The colours from what the system answers: the flags of its answer to
// SPI_GETHIGHCONTRAST, none where it gave no answer, and its colours of text
// on a window's face and of that face. High contrast is on only where its own
// flag says so; the others say what the user could do, such as turn it on
// with a hot key, and Windows sets some of them on most systems.
SystemColours coloursOf(DWORD highContrastFlags, layout::Rgb text, layout::Rgb face);

} // namespace platform
