// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Window layouts are written in twips (1/1440 inch), the unit the layouts
// were drawn in. At 96 dots per inch that is 15 twips a pixel; Qt takes the
// screen's scale factor from there.
#pragma once

#include <QRect>
#include <QSize>

inline constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips / TwipsPerPixel;
}

// Left, top, width and height in twips, from the client area's top-left.
struct TwipsRect {
    int left, top, width, height;

    QRect toPixels() const
    {
        return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
    }
};

inline QSize twipsToPixels(int width, int height)
{
    return {twipsToPixels(width), twipsToPixels(height)};
}
