// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The converter window of divisalix.exe, driven as a user drives it: the
// shared key cases, the display's length limit, the keyboard's keys, the
// window's layout at the screens' density.
#include "tests/keycases.h"
#include "tests/layoutprint.h"
#include "tests/ruletable.h"
#include "tests/windowtables.h"
#include "tests/windows/driven.h"

#include "converter/messages.h"
#include "converter/refusalplace.h"
#include "widgets_win32/text.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdlib>
#include <map>

namespace {

using driven::Divisalix;
using driven::focused;
using driven::Message;
using driven::text;
using tests::PrintTo;
using widgets_win32::utf8;
using widgets_win32::wide;

std::vector<Message> refusal(std::string_view message)
{
    return {driven::told(message, driven::Sign::Warning)};
}

// The converter's control name of `control` ("Display", "Cero"), or "?".
std::string nameOf(const Divisalix &program, HWND control)
{
    if (control == program.display())
        return "Display";
    for (const converter::KeyPlace &k : converter::KeyPlaces)
        if (program.key(k.key) == control)
            return std::string(k.name);
    return "?";
}

// "[Home]", "[Ctrl+V]": the keys held together.
std::vector<WORD> keysOf(const std::string &step)
{
    static const std::map<std::string, WORD> names{
        {"Home", VK_HOME},    {"End", VK_END},  {"Return", VK_RETURN}, {"Escape", VK_ESCAPE},   {"Tab", VK_TAB},
        {"Ctrl", VK_CONTROL}, {"Alt", VK_MENU}, {"Shift", VK_SHIFT},   {"Decimal", VK_DECIMAL}, {"Left", VK_LEFT}};
    std::vector<WORD> keys;
    std::istringstream parts(step.substr(1, step.size() - 2));
    for (std::string part; std::getline(parts, part, '+');)
        keys.push_back(part.size() == 1 ? WORD(part[0]) : names.at(part));
    return keys;
}

void run(Divisalix &program, const std::vector<std::string> &steps)
{
    for (const std::string &step : steps) {
        if (step.starts_with('>')) {
            program.focus(program.converter(), program.display());
            program.type(wide(step.substr(1)));
        } else if (step.starts_with('[')) {
            program.focus(program.converter(), program.display());
            program.press(keysOf(step));
        } else {
            const HWND key = program.key(step);
            ASSERT_TRUE(key) << "no key named " << step;
            program.click(key);
        }
    }
    program.settle();
}

class KeyCases : public testing::TestWithParam<KeyCase>
{};

TEST_P(KeyCases, LeaveTheDisplayAndTellTheUser)
{
    const KeyCase &c = GetParam();
    Divisalix program;
    run(program, c.steps);
    EXPECT_EQ(utf8(text(program.display())), c.display) << c.rule;
    const auto expected = c.message.empty() ? std::vector<Message>{} : refusal(c.message);
    EXPECT_EQ(program.takeMessages(), expected) << c.rule;
    // Owned by the converter: in front of it, with no taskbar button of its own.
    EXPECT_EQ(program.messageOwners(), std::vector<HWND>(expected.size(), program.converter())) << c.rule;
    // One warning sound for each refusal, and none without one.
    EXPECT_EQ(program.bells(), expected.size()) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Shared, KeyCases, testing::ValuesIn(readKeyCases(DIVISALIX_KEY_CASES)),
                         tests::ruleName<KeyCase>);

// The input marker is the driver's: started as a user starts it, or with
// its variable set to anything but "1", the program counts no marker and
// answers no query for the count. Driven, it counts each key press of the
// marker once, not its release.
TEST(Converter, CountsInputMarkersOnlyWhereTheDriverAsks)
{
    using Start = Divisalix::Start;
    for (const Start start : {Start::Driven, Start::AsShipped, Start::MarkerZero}) {
        const char *how = start == Start::Driven ? "driven" : start == Start::AsShipped ? "shipped" : "marker 0";
        Divisalix program(start);
        const std::optional<LRESULT> before = program.inputMarkersTaken();
        ASSERT_TRUE(before.has_value()) << how;
        // Taken in the order posted: once the digit shows, the marker has
        // gone through the thread's queue too.
        PostMessageW(program.display(), WM_KEYDOWN, VK_F24, 0);
        PostMessageW(program.display(), WM_KEYUP, VK_F24, 0xC0000001);
        PostMessageW(program.display(), WM_CHAR, L'7', 0);
        ASSERT_TRUE(driven::waitFor([&] { return text(program.display()) == L"7"; })) << how;
        const LRESULT expected = start == Start::Driven ? *before + 1 : 0;
        EXPECT_EQ(program.inputMarkersTaken(), expected) << how;
    }
}

TEST(Converter, StartsEmptyFocusedAndFixed)
{
    Divisalix program;
    EXPECT_EQ(text(program.converter()), L"Divisalix");
    EXPECT_EQ(text(program.display()), L"");
    EXPECT_EQ(focused(program.converter()), program.display());
    const LONG style = GetWindowLongW(program.converter(), GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
}

// The window and every control at its place of the table, in pixels at the
// density the program is set to: at 96 dots per inch the display is
// (16, 16, 137 x 25), at 192 everything doubles.
TEST(Converter, LaysOutItsTableAtTheScreensDensity)
{
    Divisalix program;
    const int dpi = driven::configuredDpi();
    // The test's density, so that a prefix left at 96 cannot pass for 192.
    if (const char *wanted = std::getenv("DIVISALIX_EXPECTED_DPI")) {
        ASSERT_EQ(dpi, std::atoi(wanted));
    }
    const SIZE client = driven::clientSize(program.converter());
    EXPECT_EQ(client.cx, layout::twipsToPixels(converter::ClientWidth, dpi));
    EXPECT_EQ(client.cy, layout::twipsToPixels(converter::ClientHeight, dpi));
    if (dpi == 96) {
        EXPECT_EQ(client.cx, 331);
        EXPECT_EQ(client.cy, 252);
    }
    if (dpi == 192) {
        EXPECT_EQ(client.cx, 662);
        EXPECT_EQ(client.cy, 504);
    }
    const auto placed = [&](HWND control) {
        RECT r = driven::frame(control);
        MapWindowPoints(nullptr, program.converter(), reinterpret_cast<POINT *>(&r), 2);
        return std::vector<LONG>{r.left, r.top, r.right - r.left, r.bottom - r.top};
    };
    const auto expected = [&](const layout::TwipsRect &t) {
        return std::vector<LONG>{layout::twipsToPixels(t.left, dpi), layout::twipsToPixels(t.top, dpi),
                                 layout::twipsToPixels(t.width, dpi), layout::twipsToPixels(t.height, dpi)};
    };
    EXPECT_EQ(placed(program.display()), expected(converter::DisplayPlace.place));
    for (const converter::KeyPlace &k : converter::KeyPlaces) {
        EXPECT_EQ(placed(program.key(k.key)), expected(k.place)) << k.name;
        EXPECT_EQ(utf8(text(program.key(k.key))), k.caption) << k.name;
    }
}

// The order both front ends keep (tests/taborder.tsv).
TEST(Converter, TabFollowsTheKeypadOrder)
{
    Divisalix program;
    const std::vector<std::string> expected = tests::tabOrder("converter");
    ASSERT_FALSE(expected.empty());
    program.focus(program.converter());
    std::vector<std::string> visited;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        program.press({VK_TAB});
        visited.push_back(nameOf(program, focused(program.converter())));
    }
    EXPECT_EQ(visited, expected);
}

TEST(Converter, EnterAndEscapePressNothing)
{
    Divisalix program;
    run(program, {">1000", "[Return]", "[Escape]"});
    // Enter on a focused key does not press it either: only Space does.
    program.focus(program.converter());
    for (int i = 0; i < 13; ++i) // from the display to Euro
        program.press({VK_TAB});
    ASSERT_EQ(focused(program.converter()), program.key(converter::Key::Aeuros));
    program.press({VK_RETURN});
    program.press({VK_ESCAPE});
    EXPECT_EQ(text(program.display()), L"1000");
    EXPECT_EQ(program.about(), nullptr);
    EXPECT_TRUE(IsWindowVisible(program.converter()));
    EXPECT_TRUE(program.takeMessages().empty());

    program.press({VK_SPACE});
    EXPECT_EQ(text(program.display()), L"6,01");
}

TEST(Converter, AltAOpensTheAboutWindowFromAnyControl)
{
    for (const char *from : {"Display", "Siete", "Aeuros"}) {
        Divisalix program;
        const HWND control = std::string(from) == "Display" ? program.display() : program.key(std::string(from));
        program.focus(program.converter());
        for (int i = 0; i < 16 && focused(program.converter()) != control; ++i)
            program.press({VK_TAB});
        ASSERT_EQ(focused(program.converter()), control) << from;
        program.press({VK_MENU, 'A'});
        EXPECT_TRUE(driven::waitFor([&] { return program.about() != nullptr; })) << from;
        EXPECT_EQ(text(program.display()), L"") << from;
    }
}

// However a key is pressed, the focus ends in the display with the caret at
// its end: digits typed next go on the amount, not nowhere.
struct FocusCase {
    const char *rule;
    const char *key;
    enum { BmClick, Mouse, TabAndSpace } how;
    std::wstring afterTyping;
};

// clang-format off
const FocusCase FocusCases[] = {
    {"Euro pressed by a program", "Aeuros", FocusCase::BmClick, L"6,012000"},
    {"Euro clicked with the mouse", "Aeuros", FocusCase::Mouse, L"6,012000"},
    {"Euro pressed with Space after Tab", "Aeuros", FocusCase::TabAndSpace, L"6,012000"},
    {"a digit key clicked with the mouse", "Cinco", FocusCase::Mouse, L"100052000"},
    {"C clicked with the mouse", "Borrar", FocusCase::Mouse, L" 2000"},
    {"the decimal key clicked with the mouse", "Punto", FocusCase::Mouse, L"1000,2000"},
};
// clang-format on

class KeyFocus : public testing::TestWithParam<FocusCase>
{};

TEST_P(KeyFocus, StaysInTheDisplayForTheDigitsTypedNext)
{
    const FocusCase &c = GetParam();
    Divisalix program;
    run(program, {">1000", "[Home]"}); // the caret away from the end first
    const HWND key = program.key(std::string(c.key));
    switch (c.how) {
    case FocusCase::BmClick:
        program.click(key);
        break;
    case FocusCase::Mouse:
        program.mouseClick(key);
        break;
    case FocusCase::TabAndSpace:
        for (int i = 0; i < 16 && focused(program.converter()) != key; ++i)
            program.press({VK_TAB});
        ASSERT_EQ(focused(program.converter()), key);
        program.press({VK_SPACE});
        break;
    }
    EXPECT_EQ(focused(program.converter()), program.display()) << c.rule;
    const std::size_t end = text(program.display()).size();
    EXPECT_EQ(DWORD(SendMessageW(program.display(), EM_GETSEL, 0, 0)), MAKELONG(end, end)) << c.rule;
    program.type(L"2000"); // straight on, no click in the display first
    EXPECT_EQ(text(program.display()), c.afterTyping) << c.rule;
    EXPECT_TRUE(program.takeMessages().empty()) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyFocus, testing::ValuesIn(FocusCases), tests::ruleName<FocusCase>);

TEST(KeyFocus, ComesBackToTheDisplayAfterARefusal)
{
    Divisalix program;
    run(program, {"Borrar"});
    program.focus(program.converter());
    program.mouseClick(program.key(converter::Key::Aeuros));
    EXPECT_EQ(program.takeMessages(), refusal(converter::NotANumberMessage));
    program.focus(program.converter());
    EXPECT_EQ(focused(program.converter()), program.display());
    program.type(L"12");
    EXPECT_EQ(text(program.display()), L" 12");
}

// A key's change of the display is an edit like the user's: the edit
// control's undo brings back what it replaced.
struct EditCase {
    const char *rule;
    std::vector<std::string> steps;
    std::wstring display;
};

// clang-format off
const EditCase EditCases[] = {
    {"Ctrl+Z after a conversion brings back the amount typed", {">12,50", "Aeuros", "[Ctrl+Z]"}, L"12,50"},
    {"Ctrl+Z after a conversion brings back the amount keyed", {"Uno", "Cero", "Cero", "Cero", "Apesetas", "[Ctrl+Z]"},
     L"1000"},
    {"Ctrl+Z after C brings back the amount", {">12,50", "Borrar", "[Ctrl+Z]"}, L"12,50"},
    {"the About key is no edit: Ctrl+Z after it undoes the conversion", {">1000", "Aeuros", "Acerca", "[Ctrl+Z]"},
     L"1000"},
    {"Ctrl+Z after a digit key takes the digit away", {">12", "Tres", "[Ctrl+Z]"}, L"12"},
    {"the amount brought back converts the other way", {">1000", "Apesetas", "[Ctrl+Z]", "Aeuros"}, L"6,01"},
    {"a refused key leaves the last key to undo", {">12,50", "Punto", "Punto", "Aeuros", "[Ctrl+Z]"},
     L"12,50,"},
    {"the keypad's decimal key types a comma", {">12", "[Decimal]", ">5"}, L"12,5"},
    {"the keypad's comma makes an amount that converts", {">2", "[Decimal]", ">5", "Apesetas"}, L"415,96"},
    {"the keypad's comma replaces a selection", {">1234", "[Shift+Home]", "[Decimal]"}, L","},
};
// clang-format on

class DisplayEdits : public testing::TestWithParam<EditCase>
{};

TEST_P(DisplayEdits, AsTheUserMakesThem)
{
    const EditCase &c = GetParam();
    Divisalix program;
    run(program, c.steps);
    EXPECT_EQ(text(program.display()), c.display) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Keys, DisplayEdits, testing::ValuesIn(EditCases), tests::ruleName<EditCase>);

// What Ctrl+Z takes back after the keys, in the Windows way: the last key's
// edit alone, as the kit replaces the whole text (tests/undocases.tsv, whose
// Qt column the Qt window's test runs).
class UndoCases : public testing::TestWithParam<tests::UndoCase>
{};

TEST_P(UndoCases, TakeBackTheLastKeysEditAlone)
{
    const tests::UndoCase &c = GetParam();
    Divisalix program;
    run(program, c.steps);
    EXPECT_EQ(utf8(text(program.display())), c.windows) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Shared, UndoCases, testing::ValuesIn(tests::readUndoCases()),
                         tests::ruleName<tests::UndoCase>);

TEST(DisplayEdits, UndoMessageBringsBackTheAmountConverted)
{
    Divisalix program;
    run(program, {">12,50", "Aeuros"});
    ASSERT_EQ(text(program.display()), L"0,08");
    DWORD_PTR undone = 0;
    SendMessageTimeoutW(program.display(), WM_UNDO, 0, 0, SMTO_NORMAL, 5000, &undone);
    EXPECT_TRUE(undone);
    EXPECT_EQ(text(program.display()), L"12,50");
}

// The mouse in the screen's far corner, away from where the converter
// opens, so that the mouse's coming over the window is the test's own.
void mouseAwayFromTheWindow()
{
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
}

// The keys whose caption says too little tell what they do.
TEST(Tooltips, TellWhatTheKeysDo)
{
    mouseAwayFromTheWindow();
    Divisalix program;
    // The tooltips are made when the mouse first comes over the window.
    program.pointAt(program.display());
    std::vector<HWND> tooltips;
    ASSERT_TRUE(driven::waitFor([&] {
        tooltips.clear();
        for (HWND tooltip : program.allWindows(TOOLTIPS_CLASSW))
            if (GetWindow(tooltip, GW_OWNER) == program.converter())
                tooltips.push_back(tooltip);
        return !tooltips.empty();
    })) << "no tooltips after the mouse came over the window";
    ASSERT_EQ(tooltips.size(), 1u);
    std::map<std::string, std::string> told;
    for (const Divisalix::Tool &tool : program.tools(tooltips.front())) {
        EXPECT_EQ(tool.flags & (TTF_SUBCLASS | TTF_IDISHWND), UINT(TTF_SUBCLASS | TTF_IDISHWND));
        told[nameOf(program, tool.window)] = utf8(tool.text);
    }
    // The tooltips both front ends give (tests/tooltips.tsv).
    const std::map<std::string, std::string> expected = tests::tooltips();
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(told, expected);
}

// The first time the mouse comes over the window, onto a key, the key's
// tooltip shows: the tooltips, made then, see that very move.
TEST(Tooltips, ShowOnTheMouseFirstComingOverAKey)
{
    mouseAwayFromTheWindow();
    Divisalix program;
    program.pointAt(program.key(converter::Key::Apesetas));
    // The tooltip shows once the mouse has rested a moment: its own timer.
    HWND shown = nullptr;
    ASSERT_TRUE(driven::waitFor([&] {
        const std::vector<HWND> visible = program.windows(TOOLTIPS_CLASSW);
        shown = visible.empty() ? nullptr : visible.front();
        return shown != nullptr;
    })) << "no tooltip shown over the Pts key";
    EXPECT_EQ(utf8(text(shown)), tests::tooltips().at("Apesetas"));
}

// A refusal's message box opens where it does not cover the display, on the
// screen's free part, wherever the converter stands.
struct RefusalPlaceCase {
    const char *rule;
    // The converter's top-left corner, as a fraction of the free part's
    // width and height the window leaves.
    double across, down;
    // If not 0, the converter hangs over the panel at the bottom instead, its
    // display's lower edge this many pixels above the free part's: too
    // little room for the box below it on the free part, enough on the
    // whole screen.
    int displayAbovePanel = 0;
};

const RefusalPlaceCase RefusalPlaceCases[] = {
    {"in the middle of the screen", 0.5, 0.5},
    {"at the top left", 0.0, 0.0},
    {"at the bottom: the box goes above the display", 0.5, 1.0},
    {"at the bottom right", 1.0, 1.0},
    {"over the panel, the display just above it: the box goes above the display, off the panel", 0.5, 0, 60},
};

class RefusalBox : public testing::TestWithParam<RefusalPlaceCase>
{};

TEST_P(RefusalBox, LeavesTheDisplayInSight)
{
    const RefusalPlaceCase &c = GetParam();
    Divisalix program;
    const RECT area = driven::workArea(), window = driven::frame(program.converter());
    const int x = area.left + int(c.across * (area.right - area.left - (window.right - window.left)));
    const int displayBottom = driven::frame(program.display()).bottom - window.top;
    const int y = c.displayAbovePanel
        ? area.bottom - c.displayAbovePanel - displayBottom
        : area.top + int(c.down * (area.bottom - area.top - (window.bottom - window.top)));
    ASSERT_TRUE(driven::moveFrame(program.converter(), x, y));
    run(program, {"Borrar", "Aeuros"});
    ASSERT_EQ(program.takeMessages(), refusal(converter::NotANumberMessage)) << c.rule;
    ASSERT_EQ(program.messageFrames().size(), 1u);
    const RECT box = program.messageFrames().front(), display = driven::frame(program.display());
    EXPECT_FALSE(driven::overlap(box, display)) << c.rule;
    // Just where the rule puts it, not where the system would centre it.
    const auto screenRect = [](const RECT &r) {
        return converter::ScreenRect{r.left, r.top, r.right - r.left, r.bottom - r.top};
    };
    const converter::ScreenPoint expected =
        converter::placeRefusal(screenRect(driven::frame(program.converter())), screenRect(display),
                                box.right - box.left, box.bottom - box.top, screenRect(area));
    EXPECT_EQ((converter::ScreenPoint{box.left, box.top}), expected) << c.rule;
    EXPECT_GE(box.left, area.left) << c.rule;
    EXPECT_LE(box.right, area.right) << c.rule;
    EXPECT_GE(box.top, area.top) << c.rule;
    EXPECT_LE(box.bottom, area.bottom) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Screen, RefusalBox, testing::ValuesIn(RefusalPlaceCases), tests::ruleName<RefusalPlaceCase>);

using tests::LimitCase;

class DisplayLimit : public testing::TestWithParam<LimitCase>
{};

// The rows both front ends run (tests/displaylimit.tsv).
TEST_P(DisplayLimit, TakesUpToItsLimitAndRefusesTheRestWhole)
{
    const LimitCase &c = GetParam();
    Divisalix program;
    const std::wstring start = wide(c.start);
    SendMessageW(program.display(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(start.c_str()));
    SendMessageW(program.display(), EM_SETSEL, start.size(), start.size());
    if (!c.clipboard.empty())
        driven::setClipboard(wide(c.clipboard));
    run(program, c.steps);
    EXPECT_EQ(utf8(text(program.display())), c.after) << c.rule;
    EXPECT_EQ(program.takeMessages(), c.refused ? refusal(converter::TooLongMessage) : std::vector<Message>{})
        << c.rule;
    EXPECT_EQ(program.bells(), c.refused ? 1u : 0u) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Rules, DisplayLimit, testing::ValuesIn(tests::readLimitCases()), tests::ruleName<LimitCase>);

} // namespace
