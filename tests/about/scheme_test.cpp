// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/scheme.h"

#include "tests/ruletable.h"

#include <gtest/gtest.h>

namespace layout {
// Checks which colours the About window's labels and line take under a given scheme, and checks
// the contrast measure itself. The parameterised test feeds each row of Cases to labelColour and
// lineColour and compares the answers with the row's colours. The printing and equality functions
// stand in namespace layout because GoogleTest finds them there by argument-dependent lookup when
// it compares and reports Rgb values.
void PrintTo(const Rgb &c, std::ostream *os)
{
    *os << "rgb(" << int(c.red) << ", " << int(c.green) << ", " << int(c.blue) << ")";
}
bool operator==(const Rgb &a, const Rgb &b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
} // namespace layout

namespace {

using about::Control;
using layout::Rgb;
using tests::PrintTo;

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Yellow{255, 255, 0};
constexpr Rgb Grey{128, 128, 128};

struct SchemeCase {
    const char *rule;
    // Rows give the text colour, the face colour, then whether high contrast is on.
    about::Scheme scheme;
    // One expected colour, titles, serves both lblTitle and lblVersion; credit is for
    // lblDescription.
    Rgb titles, credit, line;
};

// clang-format off
const SchemeCase Cases[] = {
    {"Windows' default: the window's own look", {Black, {240, 240, 240}, false}, Yellow, Black, Grey},
    {"Windows' classic grey face", {Black, {192, 192, 192}, false}, Yellow, Black, Grey},
    {"Qt's light palette", {Black, {239, 239, 239}, false}, Yellow, Black, Grey},
    {"dark text of another hue keeps the look, in that hue", {{0, 0, 128}, White, false}, Yellow, {0, 0, 128}, Grey},
    {"a dark palette: light text on a dark face", {White, {53, 53, 53}, false}, White, White, White},
    {"Adwaita dark", {{255, 255, 255}, {36, 36, 36}, false}, White, White, White},
    {"high contrast black", {White, Black, true}, White, White, White},
    {"high contrast white: yellow would be 1.07 to 1", {Black, White, true}, Black, Black, Black},
    {"high contrast of the user's own colours", {{0, 255, 0}, {0, 0, 64}, true}, {0, 255, 0}, {0, 255, 0},
     {0, 255, 0}},
};
// clang-format on

class SchemeTable : public testing::TestWithParam<SchemeCase>
{};

TEST_P(SchemeTable, LabelsAndLineTakeTheSchemesColoursWhereTheirOwnWouldNotRead)
{
    const SchemeCase &c = GetParam();
    EXPECT_EQ(about::labelColour(Control::lblTitle, c.scheme), c.titles);
    EXPECT_EQ(about::labelColour(Control::lblVersion, c.scheme), c.titles);
    EXPECT_EQ(about::labelColour(Control::lblDescription, c.scheme), c.credit);
    EXPECT_EQ(about::lineColour(c.scheme), c.line);
}

INSTANTIATE_TEST_SUITE_P(Schemes, SchemeTable, testing::ValuesIn(Cases), tests::ruleName<SchemeCase>);

// The measure the window tests hold each label to, against the figures
// the guidelines give.
TEST(Contrast, MeasuresAsTheGuidelinesDo)
{
    EXPECT_DOUBLE_EQ(about::contrast(Black, White), 21.0);
    // Swapping the two colours must not change the ratio: (1 + 0.05) / (0 + 0.05) is 21 either
    // way.
    EXPECT_DOUBLE_EQ(about::contrast(White, Black), 21.0);
    EXPECT_DOUBLE_EQ(about::contrast(Grey, Grey), 1.0);
    // This is the ratio named in the high contrast white row, where the titles turn black instead
    // of staying yellow.
    EXPECT_NEAR(about::contrast(Yellow, White), 1.07, 0.005);
    EXPECT_NEAR(about::contrast({118, 118, 118}, White), 4.54, 0.005); // the lightest grey that reads on white
    // Black on the face of the dark palette row: far too little contrast to read, so that row
    // expects white.
    EXPECT_NEAR(about::contrast(Black, {53, 53, 53}), 1.71, 0.005);
}

} // namespace
