// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#pragma once

namespace about {

// Screen rectangles in the window system's pixels; `right()` and `bottom()`
// are the first pixels past the rectangle.
struct Point {
    int x, y;
    friend bool operator==(Point, Point) = default;
};
struct Size {
    int width, height;
};
struct Rect {
    int x, y, width, height;
    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr bool contains(const Rect &r) const
    {
        return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
    }
    constexpr bool intersects(const Rect &r) const
    {
        return r.x < right() && x < r.right() && r.y < bottom() && y < r.bottom();
    }
};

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
