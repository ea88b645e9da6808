// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Places of windows and controls, as both front ends read them: in twips,
// 1/1440 of an inch, measured from the top-left corner of a window's client
// area. A front end turns them into its own pixels with the screen's density;
// at 96 dots per inch 15 twips make a pixel.
#pragma once

namespace layout {

inline constexpr int TwipsPerInch = 1440;
inline constexpr int StandardDpi = 96;

// Whole pixels, rounded down as the classic window system does, so that at
// 96 DPI the display at 240 twips lies at pixel 16 and is 137 wide, not 138.
constexpr int twipsToPixels(int twips, int dpi = StandardDpi)
{
    return twips * dpi / TwipsPerInch;
}

struct TwipsRect {
    int left, top, width, height;
};

} // namespace layout
