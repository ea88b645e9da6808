// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The rules' plain values as Qt's, and back: UTF-8 texts, places in twips,
// screen rectangles and colours. Qt's pixels are device-independent: on a dense
// screen Qt scales them itself, so the classic 96 dots per inch hold.
#pragma once

#include "layout/geometry.h"
#include "layout/rgb.h"
#include "layout/twips.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <string_view>

namespace widgets_qt {

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline QRect toPixels(const layout::TwipsRect &r)
{
    using layout::twipsToPixels;
    return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height)};
}

inline QSize twipsToPixels(int width, int height)
{
    return {layout::twipsToPixels(width), layout::twipsToPixels(height)};
}

inline layout::Rect screenRect(const QRect &r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

inline QPoint toQPoint(layout::Point p)
{
    return {p.x, p.y};
}

inline QColor colour(layout::Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

inline layout::Rgb rgb(const QColor &colour)
{
    return {static_cast<unsigned char>(colour.red()), static_cast<unsigned char>(colour.green()),
            static_cast<unsigned char>(colour.blue())};
}

} // namespace widgets_qt
