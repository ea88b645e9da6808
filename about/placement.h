// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Where the About window opens: beside the converter and wholly on the
// screen, as plain C++ that both front ends ask with their own rectangles.
#pragma once

#include "layout/geometry.h"

namespace about {

using Point = layout::Point;
using Size = layout::Size;
using Rect = layout::Rect;

// Where a window whose frame (title bar and border included) measures `frame`
// goes beside the frame `owner`, wholly inside `available`, the part of the
// owner's screen that panels leave free: on the owner's right if it fits
// there, else on its left, else below, else above, sliding along that side
// as far as the screen asks; when it fits on no side, as near the owner's
// right as the screen allows. A converter at the right edge of a 1280-pixel
// screen thus gets the About window on its left, not at x = 1291 where no one
// sees it. The result is the frame's top-left corner.
Point placeBeside(const Rect &owner, Size frame, const Rect &available);

} // namespace about
