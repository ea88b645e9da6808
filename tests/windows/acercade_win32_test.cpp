// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The Windows About window in the test's own process, with its services
// replaced as the Qt window's tests replace them: its buttons reach the
// launcher and the browser through them, and what they report reaches the
// user over the About window. The launcher's decisions themselves are
// tested in tests/about/sysinfo_test.cpp; the real registry, shell and
// programs in the driver.
#include "about/acercade_win32.h"
#include "tests/registrytext.h"
#include "tests/ruletable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using about::Control;
using tests::PrintTo;

const std::string Header = "REGEDIT4\n";
const std::string PathValue =
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n\"PATH\"=\"C:\\\\Tools\\\\msinfo32.exe\"\n";
const std::string FolderValue =
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\n\"MSINFO\"=\"C:\\\\Info\"\n";

// What the window asked of its services.
struct Asked {
    std::vector<std::string> started;
    std::vector<std::string> messages;
    std::vector<std::string> opened;
    std::vector<HWND> over; // the window each message and opening was for
};

Acercade::Services fakeServices(Asked &asked, std::string registryText, std::set<std::string> files, bool startWorks,
                                bool browserWorks)
{
    Acercade::Services services;
    services.launcher.openRegistry = [registryText] {
        return std::make_unique<registry::RegistryStore>(registrytext::storeOf(registryText));
    };
    services.launcher.fileName = [files](const std::string &path) {
        return files.contains(path) ? path.substr(path.rfind('\\') + 1) : std::string();
    };
    services.launcher.startProgram = [&asked, startWorks](const std::string &path) {
        asked.started.push_back(path);
        return startWorks;
    };
    services.showMessage = [&asked](HWND window, std::string_view message) {
        asked.messages.emplace_back(message);
        asked.over.push_back(window);
    };
    services.openAddress = [&asked, browserWorks](HWND window, std::string_view address) {
        asked.opened.emplace_back(address);
        asked.over.push_back(window);
        return browserWorks;
    };
    return services;
}

// Opens the About window with `services`, presses `control` and closes it.
HWND pressInAbout(Acercade::Services services, Control control, bool *homePageOpened = nullptr)
{
    Acercade::open(nullptr, std::move(services));
    Acercade *about = Acercade::current();
    if (!about)
        return nullptr;
    const HWND window = about->window();
    SendMessageW(GetDlgItem(window, Acercade::controlId(control)), BM_CLICK, 0, 0);
    if (homePageOpened)
        *homePageOpened = about->homePageOpened();
    DestroyWindow(window);
    return window;
}

struct LaunchCase {
    const char *rule;
    std::string registry;
    std::set<std::string> files;
    bool startWorks;
    std::vector<std::string> started;
    bool message;
};

// clang-format off
const LaunchCase Launches[] = {
    {"PATH names the program: it is started", PathValue, {}, true, {"C:\\Tools\\msinfo32.exe"}, false},
    {"only the folder, with MSINFO32.EXE: started from there", FolderValue, {"C:\\Info\\MSINFO32.EXE"}, true,
     {"C:\\Info\\MSINFO32.EXE"}, false},
    {"only the folder, without MSINFO32.EXE: the message", FolderValue, {}, true, {}, true},
    {"neither value: the message", "", {}, true, {}, true},
    {"the program does not start: the message", PathValue, {}, false, {"C:\\Tools\\msinfo32.exe"}, true},
};
// clang-format on

class SysInfoButton : public testing::TestWithParam<LaunchCase>
{};

TEST_P(SysInfoButton, StartsThroughTheLauncherOrTellsTheUser)
{
    const LaunchCase &c = GetParam();
    Asked asked;
    const HWND window =
        pressInAbout(fakeServices(asked, Header + c.registry, c.files, c.startWorks, true), Control::cmdSysInfo);
    ASSERT_TRUE(window);
    EXPECT_EQ(asked.started, c.started);
    const std::vector<std::string> message{std::string(about::UnavailableMessage)};
    EXPECT_EQ(asked.messages, c.message ? message : std::vector<std::string>{});
    EXPECT_EQ(asked.over, c.message ? std::vector{window} : std::vector<HWND>{});
}

INSTANTIATE_TEST_SUITE_P(Launcher, SysInfoButton, testing::ValuesIn(Launches), tests::ruleName<LaunchCase>);

TEST(HomePageButton, HandsTheAddressToTheBrowserOnBehalfOfTheWindow)
{
    Asked asked;
    bool opened = false;
    const HWND window = pressInAbout(fakeServices(asked, Header, {}, true, true), Control::Command1, &opened);
    ASSERT_TRUE(window);
    EXPECT_EQ(asked.opened, std::vector<std::string>{std::string(about::HomePage)});
    EXPECT_EQ(asked.over, std::vector{window});
    EXPECT_TRUE(asked.messages.empty());
    EXPECT_TRUE(opened);
}

TEST(HomePageButton, WithoutABrowserTheAddressIsToldToCopy)
{
    Asked asked;
    bool opened = true;
    const HWND window = pressInAbout(fakeServices(asked, Header, {}, true, false), Control::Command1, &opened);
    ASSERT_TRUE(window);
    EXPECT_EQ(asked.messages, std::vector<std::string>{std::string(about::NoBrowserMessage)});
    EXPECT_EQ(asked.over, (std::vector{window, window}));
    EXPECT_FALSE(opened);
}

TEST(AboutGetKeyValue, ReadsThroughTheWindowsLauncher)
{
    Asked asked;
    Acercade::open(nullptr, fakeServices(asked, Header + PathValue, {}, true, true));
    Acercade *about = Acercade::current();
    ASSERT_TRUE(about);
    std::string keyVal = "held before";
    EXPECT_TRUE(
        about->GetKeyValue(registry::HkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", keyVal));
    EXPECT_EQ(keyVal, "C:\\Tools\\msinfo32.exe");
    EXPECT_FALSE(about->GetKeyValue(registry::HkeyLocalMachine, "SOFTWARE\\Missing", "PATH", keyVal));
    EXPECT_EQ(keyVal, "");
    DestroyWindow(about->window());
}

} // namespace
