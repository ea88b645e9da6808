// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/placement.h"

#include <algorithm>

namespace about {
namespace {

// Free pixels between the two frames.
constexpr int Gap = 15;

// `rect` moved the least that puts it inside `area`; when it is larger than
// the area, its top-left corner goes to the area's, keeping the title bar
// within reach.
Rect movedInside(Rect rect, const Rect &area)
{
    rect.x = std::max(area.x, std::min(rect.x, area.right() - rect.width));
    rect.y = std::max(area.y, std::min(rect.y, area.bottom() - rect.height));
    return rect;
}

} // namespace

Point placeBeside(const Rect &owner, Size frame, const Rect &available)
{
    const Rect sides[] = {
        {owner.right() + Gap, owner.y, frame.width, frame.height},
        {owner.x - Gap - frame.width, owner.y, frame.width, frame.height},
        {owner.x, owner.bottom() + Gap, frame.width, frame.height},
        {owner.x, owner.y - Gap - frame.height, frame.width, frame.height},
    };
    for (const Rect &side : sides) {
        const Rect place = movedInside(side, available);
        if (available.contains(place) && !place.intersects(owner))
            return {place.x, place.y};
    }
    const Rect inside = movedInside(sides[0], available);
    return {inside.x, inside.y};
}

} // namespace about
