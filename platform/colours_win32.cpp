// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "platform/colours_win32.h"

#include <windows.h>

namespace platform {

namespace {

layout::Rgb systemColour(int index)
{
    const COLORREF colour = GetSysColor(index);
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

} // namespace

SystemColours systemColours()
{
    HIGHCONTRASTW contrast{};
    // The size field has to be filled in before the call, because the system checks it.
    contrast.cbSize = sizeof contrast;
    // A failed query counts as no high contrast, since the flag is tested only after the call
    // succeeds.
    const bool high = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0)
        && (contrast.dwFlags & HCF_HIGHCONTRASTON);
    return {systemColour(COLOR_BTNTEXT), systemColour(COLOR_BTNFACE), high};
}

} // namespace platform
