// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Which of the drawings of a picture a screen gets.
#pragma once

namespace layout {

// The pictures are drawn for the standard density and for twice it. A screen
// any denser than the standard gets the large one, scaled down, rather than
// the small one blurred up; `screenScale` is its density over the standard.
constexpr int pictureScale(double screenScale)
{
    return screenScale > 1.0 ? 2 : 1;
}

} // namespace layout
