// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The About window's system-information button in divisalix.exe, on the real
// registry of the test's Wine prefix: it starts the program the two values
// lead to, or shows the one message. The probe program stands in for the
// system-information tool and leaves a mark when it runs.
#include "tests/windows/driven.h"

#include "about/sysinfo.h"
#include "tests/tempdir.h"
#include "tests/windows/win32.h"
#include "widgets_win32/text.h"

#include <gtest/gtest.h>

namespace {

using about::Control;
using driven::Divisalix;
using driven::Message;

enum class Placed { Nothing, Probe, Folder };

// "@" stands for the case's own folder.
struct LaunchCase {
    const char *rule;
    const char *path;   // value PATH, or nullptr for none
    const char *folder; // value MSINFO, or nullptr for none
    const char *placed; // what is placed at this name below "@"
    Placed what;
    bool runs; // whether the probe runs; otherwise the message
};

void PrintTo(const LaunchCase &c, std::ostream *os)
{
    *os << '"' << c.rule << '"';
}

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

std::string inFolder(std::string text, const std::string &folder)
{
    if (text.starts_with('@'))
        text.replace(0, 1, folder);
    return text;
}

class SysInfoButton : public testing::TestWithParam<LaunchCase>
{};

TEST_P(SysInfoButton, StartsTheProgramOrShowsTheOneMessage)
{
    const LaunchCase &c = GetParam();
    TempDir dir;
    const auto placed = dir.path() / c.placed;
    if (c.what == Placed::Probe) {
        std::filesystem::create_directories(placed.parent_path());
        std::filesystem::copy_file(programFolder() / "sysinfo_probe.exe", placed);
    }
    if (c.what == Placed::Folder)
        std::filesystem::create_directories(placed);
    TestKey pathKey("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
    TestKey folderKey("SOFTWARE\\Microsoft\\Shared Tools Location");
    if (c.path)
        pathKey.setText("PATH", inFolder(c.path, dir.path().string()));
    if (c.folder)
        folderKey.setText("MSINFO", inFolder(c.folder, dir.path().string()));

    Divisalix program;
    program.click(program.key(converter::Key::Acerca));
    ASSERT_TRUE(driven::waitFor([&] { return program.about() != nullptr; }));
    program.click(program.aboutControl(Control::cmdSysInfo));

    const auto marker = placed.string() + ".started";
    if (c.runs) {
        EXPECT_TRUE(appears(marker)) << c.rule;
        EXPECT_TRUE(program.takeMessages().empty()) << c.rule;
    } else {
        const std::vector<Message> expected{{L"Divisalix", widgets_win32::wide(about::UnavailableMessage)}};
        EXPECT_EQ(program.takeMessages(), expected) << c.rule;
        EXPECT_FALSE(std::filesystem::exists(marker)) << c.rule;
    }
    // The About window stays open either way.
    EXPECT_TRUE(program.about()) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Registry, SysInfoButton, testing::ValuesIn(Cases));

} // namespace
