// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Which of the two drawings of a picture a screen gets: the screens between
// the standard density and twice it are where a moved threshold would blur
// the picture, and the window tests only see 96 and 192 dots per inch.
#include "layout/picturescale.h"
#include "tests/ruletable.h"

#include <gtest/gtest.h>

namespace {

struct ScaleCase {
    const char *rule;
    double screenScale;
    int pictureScale;
};
using tests::PrintTo;

// clang-format off
const ScaleCase ScaleCases[] = {
    {"the standard density (96 dpi) gets the standard picture", 1.0, 1},
    {"a screen less dense than the standard gets the standard picture", 0.75, 1},
    {"one dot per inch over the standard (97 dpi) gets the large picture, scaled down", 97.0 / 96, 2},
    {"125 % (120 dpi) gets the large picture, scaled down", 1.25, 2},
    {"150 % (144 dpi) gets the large picture, scaled down", 1.5, 2},
    {"175 % (168 dpi) gets the large picture, scaled down", 1.75, 2},
    {"twice the standard (192 dpi) gets the large picture as drawn", 2.0, 2},
    {"three times the standard still gets the large picture, the largest there is", 3.0, 2},
};
// clang-format on

class PictureScale : public testing::TestWithParam<ScaleCase>
{};

TEST_P(PictureScale, TheSharpestDrawingForTheScreen)
{
    const ScaleCase &c = GetParam();
    EXPECT_EQ(layout::pictureScale(c.screenScale), c.pictureScale) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Rules, PictureScale, testing::ValuesIn(ScaleCases), tests::ruleName<ScaleCase>);

} // namespace
