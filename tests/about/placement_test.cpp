// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/placement.h"

#include "tests/ruletable.h"

#include <gtest/gtest.h>

namespace {

using about::Point;
using about::Rect;
using tests::PrintTo;

// The About window's frame beside the converter's. The frames are 400 x 210
// and 333 x 280 pixels, 15 pixels apart; screens are described by the area
// their panels leave free.
struct PlacementCase {
    const char *rule;
    // Need not start at 0: x is negative for a screen left of the origin, and a panel on top or on
    // the left moves the corner inwards.
    Rect available;
    Point converter; // top-left of its frame
    Point expected;
};

// clang-format off
const PlacementCase Cases[] = {
    {"room on the right -> right, tops level", {0, 0, 1280, 1024}, {100, 100}, {448, 100}},
    {"right edge -> left", {0, 0, 1280, 1024}, {947, 300}, {532, 300}},
    {"left edge -> right", {0, 0, 1280, 1024}, {0, 300}, {348, 300}},
    {"top edge -> right", {0, 0, 1280, 1024}, {500, 0}, {848, 0}},
    {"bottom edge -> right", {0, 0, 1280, 1024}, {500, 744}, {848, 744}},
    {"top-left corner -> right", {0, 0, 1280, 1024}, {0, 0}, {348, 0}},
    {"top-right corner -> left", {0, 0, 1280, 1024}, {947, 0}, {532, 0}},
    {"bottom-left corner -> right", {0, 0, 1280, 1024}, {0, 744}, {348, 744}},
    {"bottom-right corner -> left", {0, 0, 1280, 1024}, {947, 744}, {532, 744}},
    {"converter half below the screen -> right, slid up", {0, 0, 1280, 1024}, {100, 900}, {448, 814}},
    {"too narrow for either side -> below", {0, 0, 800, 1024}, {200, 100}, {200, 395}},
    {"too narrow, converter at the bottom -> above", {0, 0, 800, 600}, {200, 320}, {200, 95}},
    {"no room on any side -> inside, as near the right as it fits", {0, 0, 640, 480}, {100, 100}, {240, 100}},
    {"screen smaller than the window -> its top-left corner", {0, 0, 390, 200}, {10, 10}, {0, 0}},
    {"second screen on the right, converter at its right edge -> left", {1280, 0, 1920, 1080}, {2867, 200}, {2452, 200}},
    {"screen left of the origin, converter at its right edge -> left", {-1920, 0, 1920, 1080}, {-333, 100}, {-748, 100}},
    {"panel on top, converter under it -> right, below the panel", {0, 32, 1280, 992}, {100, 10}, {448, 32}},
    {"panel on the left takes the room on that side -> below", {200, 0, 800, 1024}, {520, 100}, {520, 395}},
    {"the same screen without the panel -> left", {0, 0, 1000, 1024}, {520, 100}, {105, 100}},
};
// clang-format on

class Placement : public testing::TestWithParam<PlacementCase>
{};

// The expected points follow from the sizes and the gap. Right of a converter at x = 100 is 100 +
// 333 + 15 = 448, and left of one at 947 is 947 - 15 - 400 = 532. Below y = 100 is 100 + 280 + 15
// = 395, and above y = 320 is 320 - 15 - 210 = 95. A window that would stick out at the bottom
// slides up, to 1024 - 210 = 814.
TEST_P(Placement, BesideTheConverterInsideTheScreen)
{
    const PlacementCase &c = GetParam();
    const Rect owner{c.converter.x, c.converter.y, 333, 280};
    const about::Size frame{400, 210};

    const Point place = about::placeBeside(owner, frame, c.available);

    EXPECT_EQ(place.x, c.expected.x);
    EXPECT_EQ(place.y, c.expected.y);
    // An empty rectangle tests the top-left corner alone, which must be on the screen even when
    // the window is too big for it.
    EXPECT_TRUE(c.available.contains({place.x, place.y, 0, 0}));
    // The whole frame can only be required to fit where the screen is large enough. The 390 x 200
    // screen is not, so that row skips this check.
    if (frame.width <= c.available.width && frame.height <= c.available.height) {
        EXPECT_TRUE(c.available.contains({place.x, place.y, frame.width, frame.height}));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Placement, testing::ValuesIn(Cases), tests::ruleName<PlacementCase>);

} // namespace
