// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// StartSysInfo on Win32, where it differs: the real registry, the quoting of
// the started path, the hidden attribute in the file test, and which paths
// count as full. The probe program stands in for the system-information tool.
// The decisions every system shares are tested in tests/about/sysinfo_test.cpp.
#include "platform/process.h"
#include "registry/registry.h"
#include "about/sysinfo.h"
#include "tests/ruletable.h"
#include "tests/windows/win32.h"

#include "tests/tempdir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

using tests::PrintTo;

// "@" stands for the test's own folder, which is also the current folder
// while StartSysInfo runs.
struct Win32LaunchCase : SysInfoSetup {
    std::vector<std::string> started; // what start was asked for
    bool runs;                        // whether the probe ran; otherwise the message
};

// clang-format off
const Win32LaunchCase Cases[] = {
    {"a path with spaces and & starts that very file, quoted", "@\\Info tools\\sys info & more.exe", nullptr,
     "Info tools\\sys info & more.exe", Placed::Probe, {"@\\Info tools\\sys info & more.exe"}, true},
    {"MSINFO32.EXE from the folder value", nullptr, "@", "MSINFO32.EXE", Placed::Probe, {"@\\MSINFO32.EXE"}, true},
    {"a hidden MSINFO32.EXE is not an ordinary file", nullptr, "@", "MSINFO32.EXE", Placed::HiddenProbe, {}, false},
    {"an MSINFO32.EXE that is a folder is not a file", nullptr, "@", "MSINFO32.EXE", Placed::Folder, {}, false},
    {"a bare name is not started from the current folder", "probe.exe", nullptr, "probe.exe", Placed::Probe, {},
     false},
    {"a path from the current drive's root is not full", "\\probe.exe", nullptr, "probe.exe", Placed::Probe, {},
     false},
    {"a drive without a root folder is not full", "C:probe.exe", nullptr, "probe.exe", Placed::Probe, {}, false},
    {"a folder without a drive is not full", nullptr, "Tools", "Tools\\MSINFO32.EXE", Placed::Probe, {}, false},
    {"a network path is full", "\\\\server\\share\\probe.exe", nullptr, "", Placed::Nothing,
     {"\\\\server\\share\\probe.exe"}, false},
};
// clang-format on

// The command line the probe wrote beside itself: whole once the file is
// there, as the probe writes it under another name first (appears()).
std::string commandLineOf(const std::filesystem::path &marker)
{
    std::ifstream in(marker, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    return read.str();
}

class Win32LaunchTable : public testing::TestWithParam<Win32LaunchCase>
{};

TEST_P(Win32LaunchTable, StartsTheProbeOrShowsTheMessage)
{
    const auto &c = GetParam();
    TempDir dir;
    const std::string folder = dir.path().string();
    const SysInfoPlacement placement(c, dir.path());

    std::vector<std::string> started, messages;
    {
        CurrentFolder inTestFolder(dir.path());
        about::StartSysInfo(
            {
                registry::systemRegistry,
                platform::fileName,
                [&](const std::string &path) {
                    started.push_back(path);
                    return platform::startProgram(path);
                },
            },
            [&](const std::string &message) { messages.push_back(message); });
    }

    std::vector<std::string> expected;
    for (const auto &path : c.started)
        expected.push_back(withLeadingFolder(path, folder));
    EXPECT_EQ(started, expected) << c.rule;
    const auto marker = placement.marker();
    if (c.runs) {
        ASSERT_TRUE(appears(marker)) << c.rule;
        // The program got its own path, quoted, and nothing else.
        EXPECT_EQ(commandLineOf(marker), "\"" + started.at(0) + "\"") << c.rule;
        EXPECT_TRUE(messages.empty()) << c.rule;
    } else {
        EXPECT_EQ(messages, std::vector<std::string>{std::string(about::UnavailableMessage)}) << c.rule;
        EXPECT_FALSE(std::filesystem::exists(marker)) << c.rule;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, Win32LaunchTable, testing::ValuesIn(Cases), tests::ruleName<Win32LaunchCase>);

} // namespace
