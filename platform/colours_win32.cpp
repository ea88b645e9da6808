// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "platform/colours_win32.h"

#include <windows.h>

namespace platform {

namespace {

layout::Rgb systemColour(int index)
{
    const COLORREF colour = GetSysColor(index);
    // A COLORREF keeps red in its lowest byte, so 0x00FF8000 gives red 0, green 128, blue 255.
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

} // namespace

SystemColours systemColours()
{
    HIGHCONTRASTW contrast{};
    // The query below fails unless the structure states its own size beforehand.
    contrast.cbSize = sizeof contrast;
    const bool answered = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0);
    // A failed query only leaves high contrast off; both colours are still read from the system.
    return coloursOf(answered ? contrast.dwFlags : 0, systemColour(COLOR_BTNTEXT), systemColour(COLOR_BTNFACE));
}

SystemColours coloursOf(DWORD highContrastFlags, layout::Rgb text, layout::Rgb face)
{
    return {text, face, (highContrastFlags & HCF_HIGHCONTRASTON) != 0};
}

} // namespace platform
