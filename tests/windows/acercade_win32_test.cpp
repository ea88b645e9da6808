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
#include "about/scheme.h"
#include "tests/registrynames.h"
#include "tests/registrytext.h"
#include "tests/ruletable.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using about::Control;
using tests::PrintTo;

const std::string Header = "REGEDIT4\n";
const std::string PathValue = registrynames::section(registrynames::PathKey) + "\"" + registrynames::PathValue
    + "\"=\"C:\\\\Tools\\\\msinfo32.exe\"\n";
const std::string FolderValue =
    registrynames::section(registrynames::FolderKey) + "\"" + registrynames::FolderValue + "\"=\"C:\\\\Info\"\n";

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
    Acercade::Services services = Acercade::systemServices();
    services.sysInfo.openRegistry = [registryText] {
        return std::make_unique<registry::RegistryStore>(registrytext::storeOf(registryText));
    };
    services.sysInfo.fileName = [files](const std::string &path) {
        return files.contains(path) ? path.substr(path.rfind('\\') + 1) : std::string();
    };
    services.sysInfo.startProgram = [&asked, startWorks](const std::string &path) {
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
HWND pressInAbout(Acercade::Services services, Control control)
{
    const HWND window = Acercade::open(nullptr, std::move(services))->window();
    SendMessageW(GetDlgItem(window, Acercade::controlId(control)), BM_CLICK, 0, 0);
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
    const HWND window = pressInAbout(fakeServices(asked, Header, {}, true, true), Control::Command1);
    ASSERT_TRUE(window);
    EXPECT_EQ(asked.opened, std::vector<std::string>{std::string(about::HomePage)});
    EXPECT_EQ(asked.over, std::vector{window});
    EXPECT_TRUE(asked.messages.empty());
}

TEST(HomePageButton, WithoutABrowserTheAddressIsToldToCopy)
{
    Asked asked;
    const HWND window = pressInAbout(fakeServices(asked, Header, {}, true, false), Control::Command1);
    ASSERT_TRUE(window);
    EXPECT_EQ(asked.messages, std::vector<std::string>{std::string(about::NoBrowserMessage)});
    EXPECT_EQ(asked.over, (std::vector{window, window}));
}

TEST(AboutGetKeyValue, ReadsThroughTheWindowsLauncher)
{
    Asked asked;
    Acercade *about = Acercade::open(nullptr, fakeServices(asked, Header + PathValue, {}, true, true));
    std::string keyVal = "held before";
    EXPECT_TRUE(
        about->GetKeyValue(registry::HkeyLocalMachine, registrynames::PathKey, registrynames::PathValue, keyVal));
    EXPECT_EQ(keyVal, "C:\\Tools\\msinfo32.exe");
    EXPECT_FALSE(about->GetKeyValue(registry::HkeyLocalMachine, "SOFTWARE\\Missing", "PATH", keyVal));
    EXPECT_EQ(keyVal, "");
    DestroyWindow(about->window());
}

// The pixels of `area` of `window`'s client area, as the window has drawn
// them by now.
std::vector<COLORREF> pixelsOf(HWND window, RECT area)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const HDC screen = GetDC(window);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ before = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    SelectObject(memory, before);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<RGBQUAD> quads(std::size_t(width) * std::size_t(height));
    GetDIBits(memory, bitmap, 0, UINT(height), quads.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    std::vector<COLORREF> pixels;
    for (const RGBQUAD &q : quads)
        pixels.push_back(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
    return pixels;
}

RECT placeOf(HWND window, HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT *>(&r), 2);
    return r;
}

// A label as the About window shows it: the colour most of its pixels have,
// its background, and the others, its text. The rows that a button of the
// layout overlaps are left out.
struct Ink {
    COLORREF background = 0;
    std::map<COLORREF, int> text;
    bool shows(COLORREF colour) const { return text.contains(colour); }
    double contrast() const
    {
        double most = 1;
        for (const auto &[colour, count] : text)
            most = std::max(most, about::contrast(rgb(colour), rgb(background)));
        return most;
    }
    static layout::Rgb rgb(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }
};

Ink inkOf(HWND window, Control label)
{
    RECT area = placeOf(window, GetDlgItem(window, Acercade::controlId(label)));
    for (const Control button : {Control::Command1, Control::cmdOK, Control::cmdSysInfo}) {
        const RECT other = placeOf(window, GetDlgItem(window, Acercade::controlId(button)));
        if (other.left < area.right && other.right > area.left && other.top < area.bottom && other.bottom > area.top)
            area.bottom = std::min(area.bottom, other.top);
    }
    Ink ink;
    for (const COLORREF pixel : pixelsOf(window, area))
        ++ink.text[pixel];
    ink.background = std::ranges::max_element(ink.text, {}, &std::pair<const COLORREF, int>::second)->first;
    ink.text.erase(ink.background);
    return ink;
}

const Control Labels[] = {Control::lblTitle, Control::lblVersion, Control::lblDescription};

// The window's look in the system's default scheme: yellow titles, and the
// credit line in the scheme's text colour, black, each on the face the
// window itself is drawn in, the system's face of dialogs and buttons.
TEST(AboutColours, TitlesYellowAndTheCreditBlackInTheDefaultScheme)
{
    Asked asked;
    const HWND window = Acercade::open(nullptr, fakeServices(asked, Header, {}, true, true))->window();
    EXPECT_FALSE(Acercade::systemServices().scheme().highContrast);
    EXPECT_TRUE(inkOf(window, Control::lblTitle).shows(RGB(255, 255, 0)));
    EXPECT_TRUE(inkOf(window, Control::lblVersion).shows(RGB(255, 255, 0)));
    EXPECT_TRUE(inkOf(window, Control::lblDescription).shows(GetSysColor(COLOR_BTNTEXT)));
    EXPECT_EQ(GetSysColor(COLOR_BTNTEXT), RGB(0, 0, 0));
    for (const Control label : Labels)
        EXPECT_EQ(inkOf(window, label).background, GetSysColor(COLOR_BTNFACE)) << static_cast<int>(label);
    // Where no control stands: the window's own face.
    EXPECT_EQ(pixelsOf(window, {0, 0, 1, 1}).front(), GetSysColor(COLOR_BTNFACE));
    // A face that is not the text boxes' white, which would box each label.
    EXPECT_NE(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOW));
    DestroyWindow(window);
}

// High contrast turned on while the window is open, in a scheme of white
// on black and in one of black on white: every label and the line take the
// scheme's colours, and read at 4.5 to 1 or more.
TEST(AboutColours, EveryLabelReadsInAHighContrastSchemeTurnedOnWhileOpen)
{
    const about::Scheme schemes[] = {
        {{255, 255, 255}, {0, 0, 0}, true},
        {{0, 0, 0}, {255, 255, 255}, true},
    };
    for (const about::Scheme &high : schemes) {
        Asked asked;
        Acercade::Services services = fakeServices(asked, Header, {}, true, true);
        about::Scheme current = Acercade::systemServices().scheme();
        services.scheme = [&current] { return current; };
        const HWND window = Acercade::open(nullptr, services)->window();
        current = high;
        SendMessageW(window, WM_SYSCOLORCHANGE, 0, 0);
        const COLORREF text = RGB(high.text.red, high.text.green, high.text.blue);
        const COLORREF face = RGB(high.face.red, high.face.green, high.face.blue);
        for (const Control label : Labels) {
            const Ink ink = inkOf(window, label);
            EXPECT_EQ(ink.background, face) << static_cast<int>(label);
            EXPECT_TRUE(ink.shows(text)) << static_cast<int>(label);
            EXPECT_GE(ink.contrast(), 4.5) << static_cast<int>(label);
        }
        // Where no control stands: the window's own face, the scheme's too.
        EXPECT_EQ(pixelsOf(window, {0, 0, 1, 1}).front(), face);
        RECT client;
        GetClientRect(window, &client);
        const int y = layout::twipsToPixels(about::Line1.top, 96);
        const std::vector<COLORREF> line = pixelsOf(window, {0, y, client.right, y + 1});
        EXPECT_EQ(std::ranges::count(line, text),
                  layout::twipsToPixels(about::Line1.right, 96) - layout::twipsToPixels(about::Line1.left, 96));
        DestroyWindow(window);
    }
}

LRESULT CALLBACK focusCuesHidden(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_QUERYUISTATE)
        return UISF_HIDEFOCUS;
    return DefSubclassProc(control, message, wParam, lParam);
}

// The icon is a tab stop; while it has the focus, the system's focus
// rectangle shows on it, once a key has been used in the window, and not
// while the system hides focus cues, as it does after the mouse.
TEST(AboutPicture, ShowsItsFocus)
{
    Asked asked;
    const HWND window = Acercade::open(nullptr, fakeServices(asked, Header, {}, true, true))->window();
    const HWND picture = GetDlgItem(window, Acercade::controlId(Control::picIcon));
    const RECT place = placeOf(window, picture);
    // The system hiding focus cues, as it tells the icon: Wine keeps no
    // such state, so the icon is told it here.
    SetWindowSubclass(picture, focusCuesHidden, 1, 0);
    SetFocus(GetDlgItem(window, IDOK));
    const std::vector<COLORREF> unfocused = pixelsOf(window, place);
    SetFocus(picture);
    ASSERT_EQ(GetFocus(), picture);
    EXPECT_EQ(pixelsOf(window, place), unfocused) << "a focus cue while the system hides them";
    // What the dialog keys do on Tab: show the focus from then on.
    SetFocus(GetDlgItem(window, IDOK));
    RemoveWindowSubclass(picture, focusCuesHidden, 1);
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    ASSERT_EQ(pixelsOf(window, place), unfocused);
    SetFocus(picture);
    ASSERT_EQ(GetFocus(), picture);
    const std::vector<COLORREF> focused = pixelsOf(window, place);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < focused.size(); ++i)
        changed += focused[i] != unfocused[i];
    // A ring around the icon, not a stray pixel.
    EXPECT_GE(changed, std::size_t(place.right - place.left));
    SetFocus(GetDlgItem(window, IDOK));
    EXPECT_EQ(pixelsOf(window, place), unfocused);
    DestroyWindow(window);
}

} // namespace
