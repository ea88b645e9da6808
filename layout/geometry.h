// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Screen rectangles in the window system's pixels, for the rules that place
// a window (the About window beside the converter, a message beside its
// display); `right()` and `bottom()` are the first pixels past the rectangle.
#pragma once

namespace layout {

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

} // namespace layout
