// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/refusalplace.h"

#include <algorithm>

namespace converter {
namespace {

// Free pixels between the box and the display or window.
constexpr int Gap = 8;

// `start` moved the least that keeps `length` pixels from it within
// [low, high); to `low` when they cannot fit.
int within(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

} // namespace

ScreenPoint placeRefusal(const ScreenRect &window, const ScreenRect &display, int width, int height,
                         const ScreenRect &available)
{
    const int centred = within(window.x + (window.width - width) / 2, width, available.x, available.right());
    const int below = display.bottom() + Gap;
    if (below + height <= available.bottom())
        return {centred, below};
    const int above = display.y - Gap - height;
    if (above >= available.y)
        return {centred, above};
    const int level = within(window.y, height, available.y, available.bottom());
    if (window.right() + Gap + width <= available.right())
        return {window.right() + Gap, level};
    if (window.x - Gap - width >= available.x)
        return {window.x - Gap - width, level};
    return {centred, within(below, height, available.y, available.bottom())};
}

} // namespace converter
