// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The About window of divisalix.exe, driven as a user drives it: one window,
// beside the converter and inside the work area, brought back by the About
// key; its texts, keys and layout; and the program's end with the last
// window.
#include "tests/windows/driven.h"

#include "about/acercadeform.h"
#include "about/placement.h"
#include "tests/ruletable.h"
#include "tests/tempdir.h"
#include "tests/windowtables.h"
#include "tests/windows/win32.h"
#include "widgets_win32/text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using about::Control;
using driven::Divisalix;
using driven::text;
using tests::PrintTo;
using widgets_win32::wide;

HWND openAbout(Divisalix &program)
{
    program.click(program.key(converter::Key::Acerca));
    driven::waitFor([&] { return program.about() != nullptr; });
    return program.about();
}

TEST(About, OpensOnceBesideTheConverterInsideTheWorkArea)
{
    Divisalix program;
    const HWND about = openAbout(program);
    ASSERT_TRUE(about);
    EXPECT_EQ(text(about), L"Acerca de Divisalia");
    EXPECT_EQ(text(program.aboutControl(Control::lblTitle)), L"Divisalia");
    EXPECT_EQ(text(program.aboutControl(Control::lblVersion)), L"Versión Beta");
    EXPECT_EQ(text(program.aboutControl(Control::Command1)), L"https://divisalix.org");
    EXPECT_EQ(text(program.aboutControl(Control::cmdSysInfo)), L"&Info. del sistema...");
    EXPECT_EQ(text(program.aboutControl(Control::cmdOK)), L"Aceptar");
    const RECT converter = driven::frame(program.converter()), placed = driven::frame(about);
    EXPECT_FALSE(driven::overlap(converter, placed));
    EXPECT_TRUE(driven::inside(driven::workArea(), placed));
    // Owned by a hidden window of the program's, not by the converter: it
    // stays when the converter goes, and has no taskbar button of its own.
    const HWND owner = GetWindow(about, GW_OWNER);
    ASSERT_TRUE(owner);
    EXPECT_NE(owner, program.converter());
    EXPECT_FALSE(IsWindowVisible(owner));
    DWORD ownerProcess = 0;
    GetWindowThreadProcessId(owner, &ownerProcess);
    EXPECT_EQ(ownerProcess, program.processId());
    EXPECT_FALSE(GetWindowLongW(about, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_FALSE(GetWindowLongW(about, GWL_STYLE) & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));

    program.click(program.key(converter::Key::Acerca));
    EXPECT_EQ(program.windows(Acercade::ClassName), std::vector<HWND>{about});

    // Minimised, it comes back with the About key, as it has no taskbar
    // button to come back by.
    ShowWindow(about, SW_MINIMIZE);
    ASSERT_TRUE(driven::waitFor([&] { return IsIconic(about) != FALSE; }));
    program.click(program.key(converter::Key::Acerca));
    EXPECT_TRUE(driven::waitFor([&] { return !IsIconic(about); }));
    EXPECT_EQ(program.windows(Acercade::ClassName), std::vector<HWND>{about});
    EXPECT_TRUE(program.takeMessages().empty());
}

// Where the tests' desktop keeps a panel's strip free along the bottom edge
// (DIVISALIX_WORK_AREA_PANEL, its height), the program is told of it: else
// a work area taken for the whole screen would place the same windows.
TEST(Desktop, WorkAreaLeavesOutThePanel)
{
    const char *panel = std::getenv("DIVISALIX_WORK_AREA_PANEL");
    if (!panel)
        GTEST_SKIP() << "no panel on this desktop";
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const RECT area = driven::workArea();
    EXPECT_EQ(area.top, screen.top);
    EXPECT_EQ(screen.bottom - area.bottom, std::atoi(panel));
}

// The About window opens just where the placing rule puts it beside the
// converter, on the screen's free part, wherever the converter stands.
struct AboutPlaceCase {
    const char *rule;
    // The converter's top-left corner, as a fraction of the free part's
    // width and height the window leaves.
    double across, down;
    // If not 0, the converter hangs over the panel at the bottom instead, its
    // top this many pixels above the free part's lower edge: the About window
    // beside it slides up off the panel.
    int abovePanel = 0;
};

const AboutPlaceCase AboutPlaceCases[] = {
    {"in the middle of the screen: on its right, level with it", 0.5, 0.5},
    {"at the right edge: on its left", 1.0, 0.3},
    {"at the right edge, over the panel: on its left, above the panel", 1.0, 0, 100},
};

class AboutPlace : public testing::TestWithParam<AboutPlaceCase>
{};

TEST_P(AboutPlace, BesideTheConverterOnTheFreePart)
{
    const AboutPlaceCase &c = GetParam();
    Divisalix program;
    const RECT area = driven::workArea(), window = driven::frame(program.converter());
    const int x = area.left + int(c.across * (area.right - area.left - (window.right - window.left)));
    const int y = c.abovePanel ? area.bottom - c.abovePanel
                               : area.top + int(c.down * (area.bottom - area.top - (window.bottom - window.top)));
    ASSERT_TRUE(driven::moveFrame(program.converter(), x, y));
    const HWND about = openAbout(program);
    ASSERT_TRUE(about);
    const RECT converter = driven::frame(program.converter()), placed = driven::frame(about);
    const auto rect = [](const RECT &r) { return about::Rect{r.left, r.top, r.right - r.left, r.bottom - r.top}; };
    const about::Point expected =
        about::placeBeside(rect(converter), {placed.right - placed.left, placed.bottom - placed.top}, rect(area));
    EXPECT_EQ((about::Point{placed.left, placed.top}), expected) << c.rule;
    EXPECT_FALSE(driven::overlap(converter, placed)) << c.rule;
    EXPECT_TRUE(driven::inside(area, placed)) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Screen, AboutPlace, testing::ValuesIn(AboutPlaceCases), tests::ruleName<AboutPlaceCase>);

// The order both front ends keep (tests/taborder.tsv), from Aceptar, which
// has the focus as the window opens.
TEST(About, TabFollowsItsTable)
{
    Divisalix program;
    const HWND about = openAbout(program);
    ASSERT_TRUE(about);
    const std::vector<std::string> expected = tests::tabOrder("about");
    ASSERT_FALSE(expected.empty());
    const auto focusedName = [&] {
        for (const about::ControlPlace &c : about::ControlPlaces)
            if (program.aboutControl(c.control) == driven::focused(about))
                return std::string(c.name);
        return std::string("?");
    };
    program.focus(about);
    EXPECT_EQ(focusedName(), "cmdOK");
    std::vector<std::string> visited;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        program.press({VK_TAB});
        visited.push_back(focusedName());
    }
    EXPECT_EQ(visited, expected);
}

TEST(About, LaysOutItsTableAtTheScreensDensity)
{
    Divisalix program;
    const HWND about = openAbout(program);
    ASSERT_TRUE(about);
    const int dpi = driven::configuredDpi();
    const SIZE client = driven::clientSize(about);
    EXPECT_EQ(client.cx, layout::twipsToPixels(about::ClientWidth, dpi));
    EXPECT_EQ(client.cy, layout::twipsToPixels(about::ClientHeight, dpi));
    for (const about::ControlPlace &c : about::ControlPlaces) {
        RECT r = driven::frame(program.aboutControl(c.control));
        MapWindowPoints(nullptr, about, reinterpret_cast<POINT *>(&r), 2);
        EXPECT_EQ(r.left, layout::twipsToPixels(c.place.left, dpi)) << c.name;
        EXPECT_EQ(r.top, layout::twipsToPixels(c.place.top, dpi)) << c.name;
        EXPECT_EQ(r.right - r.left, layout::twipsToPixels(c.place.width, dpi)) << c.name;
    }
}

// Esc closes it whichever control has the focus; Enter presses OK, the
// default button; the About key then opens it anew with the same texts.
TEST(About, EscapeAndEnterCloseItAndTheAboutKeyOpensItAgain)
{
    Divisalix program;
    for (const std::vector<WORD> &key :
         {std::vector<WORD>{VK_ESCAPE}, std::vector<WORD>{VK_TAB, VK_ESCAPE}, std::vector<WORD>{VK_RETURN}}) {
        const HWND about = openAbout(program);
        ASSERT_TRUE(about);
        EXPECT_EQ(text(program.aboutControl(Control::lblTitle)), L"Divisalia");
        program.focus(about);
        for (const WORD k : key)
            program.press({k});
        EXPECT_TRUE(driven::waitFor([&] { return !IsWindow(about); })) << "key " << key.back();
    }
    EXPECT_TRUE(program.takeMessages().empty());
}

TEST(About, ConverterKeysKeepWorkingBesideIt)
{
    Divisalix program;
    ASSERT_TRUE(openAbout(program));
    program.click(program.key(converter::Key::Cinco));
    program.click(program.key(converter::Key::Apesetas));
    EXPECT_EQ(text(program.display()), L"831,93");
}

// The home page opens in the program the system has for web addresses, with
// nothing to read for the user. The probe program stands in for the browser
// and leaves a mark with its command line.
TEST(About, HomePageOpensInTheBrowser)
{
    TempDir dir;
    const auto browser = dir.path() / "browser.exe";
    std::filesystem::copy_file(programFolder() / "sysinfo_probe.exe", browser);
    TestKey scheme("SOFTWARE\\Classes\\https");
    TestKey command("SOFTWARE\\Classes\\https\\shell\\open\\command");
    std::string opening = "\"";
    opening += browser.string() + "\" \"%1\"";
    command.setText(nullptr, opening);
    Divisalix program;
    ASSERT_TRUE(openAbout(program));
    program.click(program.aboutControl(Control::Command1));
    const auto marker = browser.string() + ".started";
    ASSERT_TRUE(appears(marker)) << "the browser did not start";
    std::string commandLine;
    std::getline(std::ifstream(marker), commandLine);
    EXPECT_NE(commandLine.find(about::HomePage), std::string::npos) << commandLine;
    EXPECT_TRUE(program.takeMessages().empty());
}

// With no program for web addresses the shell cannot open the home page; the
// user is told its address, to copy, and the window stays.
TEST(About, HomePageWithoutABrowserGivesTheAddress)
{
    for (const wchar_t *scheme : {L"https", L"http"})
        RegDeleteTreeW(HKEY_CLASSES_ROOT, scheme);
    Divisalix program;
    const HWND about = openAbout(program);
    ASSERT_TRUE(about);
    program.click(program.aboutControl(Control::Command1));
    const std::vector<driven::Message> expected{driven::told(about::NoBrowserMessage)};
    EXPECT_EQ(program.takeMessages(), expected);
    EXPECT_TRUE(IsWindowVisible(about));
}

TEST(About, TheProgramEndsWithItsLastWindow)
{
    Divisalix program;
    const HWND about = openAbout(program);
    ASSERT_TRUE(about);
    PostMessageW(program.converter(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(driven::waitFor([&] { return !IsWindow(program.converter()); }));
    // A program that quit with the converter would have its quit waiting
    // once the converter is gone: its main loop takes it right after the
    // first round trip, and never answers the second.
    EXPECT_TRUE(program.roundTrip());
    EXPECT_TRUE(program.roundTrip());
    EXPECT_TRUE(program.running());
    EXPECT_TRUE(IsWindowVisible(about));
    program.click(program.aboutControl(Control::cmdOK));
    EXPECT_EQ(program.exitWait(5000), DWORD(WAIT_OBJECT_0));
}

} // namespace
