// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Where the converter's message box opens when a key is refused: never over
// the display, so that the user reads the message and the amount it speaks
// of together. Only the rule; showing the box is the front end's.
#pragma once

#include "layout/geometry.h"

namespace converter {

using ScreenRect = layout::Rect;
using ScreenPoint = layout::Point;

// The top-left corner for a message box whose frame measures `width` ×
// `height`, given the converter window's frame, its display and the part of
// the screen panels leave free: centred on the window just below the
// display; if the screen ends before, just above it; else beside the window,
// on its right or its left; and if nothing fits, below the display as far
// as the screen allows. Always within the free part's left and right edges.
ScreenPoint placeRefusal(const ScreenRect &window, const ScreenRect &display, int width, int height,
                         const ScreenRect &available);

} // namespace converter
