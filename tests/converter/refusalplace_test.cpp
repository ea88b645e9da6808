// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/refusalplace.h"

#include "tests/layoutprint.h"
#include "tests/ruletable.h"

#include <gtest/gtest.h>

namespace {

using converter::ScreenPoint;
using converter::ScreenRect;
using tests::PrintTo;

// A 1280 × 1024 screen with a 40-pixel panel at the bottom; the converter's
// frame is 333 × 280 and its display 137 × 25, 16 pixels into the client
// area below a 26-pixel title bar.
constexpr ScreenRect Available{0, 0, 1280, 984};

ScreenRect windowAt(int x, int y)
{
    return {x, y, 333, 280};
}

ScreenRect displayOf(const ScreenRect &window)
{
    return {window.x + 17, window.y + 26 + 16, 137, 25};
}

struct PlaceCase {
    const char *rule;
    ScreenRect window;
    int width, height; // the box's frame
    ScreenPoint expected;
    bool displayInSight = true; // false only where the box cannot miss it
};

const PlaceCase Places[] = {
    {"below the display, centred on the window", windowAt(400, 300), 300, 120, {416, 300 + 42 + 25 + 8}},
    {"a box wider than the window is centred too", windowAt(400, 300), 433, 120, {350, 375}},
    {"kept within the screen's left edge", windowAt(0, 300), 433, 120, {0, 375}},
    {"kept within the screen's right edge", windowAt(947, 300), 433, 120, {847, 375}},
    {"above the display when the screen ends below it", windowAt(400, 800), 300, 200, {416, 842 - 8 - 200}},
    {"beside the window, on its right, when neither fits", windowAt(100, 20), 300, 960, {441, 20}},
    {"on its left when the right has no room", windowAt(900, 20), 300, 960, {592, 20}},
    {"below, as far as the screen allows, when nothing fits", windowAt(100, 20), 1200, 960, {0, 24}, false},
};

class PlaceTable : public testing::TestWithParam<PlaceCase>
{};

TEST_P(PlaceTable, MessageBoxLeavesTheDisplayInSight)
{
    const PlaceCase &c = GetParam();
    const ScreenRect display = displayOf(c.window);
    const ScreenPoint place = converter::placeRefusal(c.window, display, c.width, c.height, Available);
    EXPECT_EQ(place, c.expected) << c.rule;
    const ScreenRect box{place.x, place.y, c.width, c.height};
    EXPECT_GE(box.x, Available.x);
    EXPECT_LE(box.right(), Available.right());
    if (c.displayInSight) {
        EXPECT_FALSE(box.intersects(display)) << c.rule;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, PlaceTable, testing::ValuesIn(Places), tests::ruleName<PlaceCase>);

} // namespace
