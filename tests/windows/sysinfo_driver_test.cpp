// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The About window's system-information button in divisalix.exe, on the real
// registry of the test's Wine prefix: it starts the program the two values
// lead to, or shows the one message. The probe program stands in for the
// system-information tool and leaves a mark when it runs.
#include "tests/windows/driven.h"

#include "about/sysinfo.h"
#include "tests/ruletable.h"
#include "tests/tempdir.h"
#include "tests/windows/win32.h"
#include "widgets_win32/text.h"

#include <gtest/gtest.h>

namespace {

using about::Control;
using driven::Divisalix;
using driven::Message;

using tests::PrintTo;

struct LaunchCase : SysInfoSetup {
    bool runs; // whether the probe runs; otherwise the message
};

// clang-format off
const LaunchCase Cases[] = {
    {"PATH present: that program starts", "@\\tools\\sysinfo.exe", nullptr, "tools\\sysinfo.exe", Placed::Probe, true},
    {"only MSINFO: MSINFO32.EXE in that folder starts", nullptr, "@", "MSINFO32.EXE", Placed::Probe, true},
    {"neither value: the message", nullptr, nullptr, "MSINFO32.EXE", Placed::Probe, false},
    {"a relative PATH is not started: the message", "MSINFO32.EXE", nullptr, "MSINFO32.EXE", Placed::Probe, false},
    {"PATH names a folder: the message", "@\\tools", nullptr, "tools", Placed::Folder, false},
    {"MSINFO's folder without the program: the message", nullptr, "@", "", Placed::Nothing, false},
    {"MSINFO's MSINFO32.EXE is a folder: the message", nullptr, "@", "MSINFO32.EXE", Placed::Folder, false},
};
// clang-format on

class SysInfoButton : public testing::TestWithParam<LaunchCase>
{};

TEST_P(SysInfoButton, StartsTheProgramOrShowsTheOneMessage)
{
    const LaunchCase &c = GetParam();
    TempDir dir;
    const SysInfoPlacement placement(c, dir.path());

    Divisalix program;
    program.click(program.key(converter::Key::Acerca));
    ASSERT_TRUE(driven::waitFor([&] { return program.about() != nullptr; }));
    program.click(program.aboutControl(Control::cmdSysInfo));

    const auto marker = placement.marker();
    if (c.runs) {
        EXPECT_TRUE(appears(marker)) << c.rule;
        EXPECT_TRUE(program.takeMessages().empty()) << c.rule;
    } else {
        const std::vector<Message> expected{driven::told(about::UnavailableMessage)};
        EXPECT_EQ(program.takeMessages(), expected) << c.rule;
        EXPECT_FALSE(std::filesystem::exists(marker)) << c.rule;
    }
    // The About window stays open either way.
    EXPECT_TRUE(program.about()) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Registry, SysInfoButton, testing::ValuesIn(Cases), tests::ruleName<LaunchCase>);

} // namespace
