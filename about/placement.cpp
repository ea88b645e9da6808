// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/placement.h"

#include <algorithm>

namespace {

// Free pixels between the two frames.
constexpr int Gap = 15;

// `rect` moved the least that puts it inside `area`; when it is larger than
// the area, its top-left corner goes to the area's, keeping the title bar
// within reach.
QRect movedInside(QRect rect, const QRect &area)
{
    rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width())));
    rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() + 1 - rect.height())));
    return rect;
}

} // namespace

QPoint placeBeside(const QRect &owner, const QSize &frame, const QRect &available)
{
    const QRect sides[] = {
        {QPoint(owner.right() + 1 + Gap, owner.top()), frame},
        {QPoint(owner.left() - Gap - frame.width(), owner.top()), frame},
        {QPoint(owner.left(), owner.bottom() + 1 + Gap), frame},
        {QPoint(owner.left(), owner.top() - Gap - frame.height()), frame},
    };
    for (const QRect &side : sides) {
        const QRect place = movedInside(side, available);
        if (available.contains(place) && !place.intersects(owner))
            return place.topLeft();
    }
    return movedInside(sides[0], available).topLeft();
}
