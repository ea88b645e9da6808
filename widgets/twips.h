// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Places in twips as Qt's pixels. Qt's pixels are device-independent: on a
// dense screen Qt scales them itself, so the classic 96 dots per inch hold.
#pragma once

#include "layout/twips.h"

#include <QRect>
#include <QSize>

namespace widgets {

inline QRect toPixels(const layout::TwipsRect &r)
{
    using layout::twipsToPixels;
    return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height)};
}

inline QSize twipsToPixels(int width, int height)
{
    return {layout::twipsToPixels(width), layout::twipsToPixels(height)};
}

} // namespace widgets
