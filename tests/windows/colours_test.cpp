// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The user's colours from the system's answer, with the high-contrast flags
// as Windows sets them: Wine answers none of them, and refuses to set them.
#include "platform/colours_win32.h"
#include "tests/ruletable.h"
#include "widgets_win32/colour.h"

#include <gtest/gtest.h>

namespace {

using tests::PrintTo;

struct FlagsCase {
    const char *rule;
    DWORD flags;
    bool highContrast;
};

// What the user may do about high contrast, as Windows sets it beside the
// flag that says it is on.
constexpr DWORD HotKey = HCF_HOTKEYAVAILABLE | HCF_HOTKEYACTIVE | HCF_CONFIRMHOTKEY | HCF_HOTKEYSOUND | HCF_INDICATOR;

// clang-format off
const FlagsCase Cases[] = {
    {"no flag, as Wine answers: not high contrast", 0, false},
    {"available, as on most systems, is not on", HCF_AVAILABLE, false},
    {"available with its hot key is not on", HCF_AVAILABLE | HotKey, false},
    {"turned on: high contrast", HCF_AVAILABLE | HCF_HIGHCONTRASTON, true},
    {"turned on, its hot key too: high contrast", HCF_AVAILABLE | HotKey | HCF_HIGHCONTRASTON, true},
    {"its own flag alone: high contrast", HCF_HIGHCONTRASTON, true},
};
// clang-format on

class HighContrastFlags : public testing::TestWithParam<FlagsCase>
{};

TEST_P(HighContrastFlags, OnlyItsOwnFlagTurnsItOnAndTheColoursAreTheSystems)
{
    const FlagsCase &c = GetParam();
    const platform::SystemColours colours = platform::coloursOf(c.flags, {0, 0, 128}, {255, 255, 225});
    EXPECT_EQ(colours.highContrast, c.highContrast);
    EXPECT_EQ(widgets_win32::colour(colours.text), RGB(0, 0, 128));
    EXPECT_EQ(widgets_win32::colour(colours.face), RGB(255, 255, 225));
}

INSTANTIATE_TEST_SUITE_P(Flags, HighContrastFlags, testing::ValuesIn(Cases), tests::ruleName<FlagsCase>);

} // namespace
