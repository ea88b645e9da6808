// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The Windows converter window in the test's own process, with what reaches
// the user's senses replaced: over the shared key cases, each refusal beeps
// once and is told once, each conversion is announced once, and nothing
// else is heard. What the keys write is the driver's to check, against the
// real program.
#include "converter/calculadora_win32.h"
#include "converter/keypad.h"
#include "converter/messages.h"
#include "tests/fieldcases.h"
#include "tests/keycases.h"
#include "widgets_win32/text.h"
#include "widgets_win32/window.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

using converter::Key;
using widgets_win32::wide;

class ConverterWindow
{
public:
    ConverterWindow()
        : m_window([](HWND) {})
    {
        m_window.setBeeper([this] { ++beeps; });
        m_window.setErrorReporter([this](HWND, std::string_view message) { messages.emplace_back(message); });
        m_window.setAnnouncer([this](HWND display, std::string_view words) {
            EXPECT_EQ(display, this->display());
            if (notifications)
                announced.emplace_back(words);
            return notifications;
        });
        // What screen readers would hear of the display's description.
        current = this;
        m_hook = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                                 descriptionChanged, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        // Never shown: Wine waits for the X server at each shown window's
        // end, and nothing here needs the screen.
    }

    ~ConverterWindow()
    {
        UnhookWinEvent(m_hook);
        current = nullptr;
    }
    ConverterWindow(const ConverterWindow &) = delete;
    ConverterWindow &operator=(const ConverterWindow &) = delete;

    HWND display() const { return GetDlgItem(m_window.window(), Calculadora::DisplayId); }
    const Calculadora &window() const { return m_window; }
    std::string text() const { return widgets_win32::utf8(widgets_win32::windowText(display())); }

    // A key pressed as a screen reader's command may press it: the focus
    // stays in the display.
    void press(Key key)
    {
        SetFocus(display());
        const int id = Calculadora::controlId(key);
        SendMessageW(m_window.window(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(m_window.window(), id)));
        pump();
    }
    // A key clicked: it takes the focus, and gives it back to the display.
    void click(Key key)
    {
        SendMessageW(GetDlgItem(m_window.window(), Calculadora::controlId(key)), BM_CLICK, 0, 0);
        pump();
    }
    // As typing or a paste puts it at the caret.
    void type(std::string_view text)
    {
        SendMessageW(display(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide(text).c_str()));
        pump();
    }
    void caretHome() { SendMessageW(display(), EM_SETSEL, 0, 0); }
    // Ctrl+Z in the display, as the keyboard gives it.
    void undo()
    {
        SendMessageW(display(), WM_CHAR, 0x1A, 0);
        pump();
    }

    int beeps = 0;
    std::vector<std::string> messages;
    std::vector<std::string> announced;
    // Whether the system has notifications to announce with: Windows 10
    // 1709 on.
    bool notifications = true;
    int descriptionChanges = 0;

private:
    static void CALLBACK descriptionChanged(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD)
    {
        if (current && window == current->display())
            ++current->descriptionChanges;
    }
    static inline ConverterWindow *current = nullptr;
    HWINEVENTHOOK m_hook = nullptr;

    // What the window posted to itself, as its message loop would take it.
    static void pump()
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    Calculadora m_window;
};

std::optional<Key> keyNamed(const std::string &name)
{
    for (const converter::KeyPlace &k : converter::KeyPlaces)
        if (k.name == name)
            return k.key;
    return std::nullopt;
}

bool isConversion(const std::string &step)
{
    return step == "Aeuros" || step == "Apesetas";
}

class KeyCases : public testing::TestWithParam<KeyCase>
{};

TEST_P(KeyCases, OneBeepPerRefusalOneAnnouncementPerConversion)
{
    const KeyCase &c = GetParam();
    ConverterWindow window;
    for (const std::string &step : c.steps) {
        if (step.starts_with('>'))
            window.type(step.substr(1));
        else if (step == "[Home]")
            window.caretHome();
        else if (const auto key = keyNamed(step))
            window.press(*key);
        else
            FAIL() << "no such step here: " << step;
    }
    EXPECT_EQ(window.text(), c.display);
    const std::vector<std::string> told = c.message.empty() ? std::vector<std::string>{} : std::vector{c.message};
    EXPECT_EQ(window.messages, told);
    EXPECT_EQ(window.beeps, int(told.size()));
    // In these rows only a conversion is ever refused.
    const auto conversions = std::count_if(c.steps.begin(), c.steps.end(), isConversion);
    ASSERT_EQ(window.announced.size(), std::size_t(conversions) - told.size());
    if (!window.announced.empty() && told.empty() && isConversion(c.steps.back())) {
        EXPECT_TRUE(window.announced.back().starts_with(c.display + " ")) << window.announced.back();
    }
}

INSTANTIATE_TEST_SUITE_P(Shared, KeyCases, testing::ValuesIn(readKeyCases(DIVISALIX_KEY_CASES)),
                         tests::ruleName<KeyCase>);

// The fields the window keeps, as both front ends keep them
// (tests/fieldcases.h).
class FieldTable : public testing::TestWithParam<FieldCase>
{};

TEST_P(FieldTable, KeepTheLastConversion)
{
    const FieldCase &c = GetParam();
    ConverterWindow window;
    for (const std::string &step : c.steps) {
        const auto key = keyNamed(step);
        ASSERT_TRUE(key) << step;
        window.press(*key);
    }
    EXPECT_EQ(window.text(), c.display);
    EXPECT_EQ(window.window().cantidad(), c.cantidad);
    EXPECT_EQ(window.window().resultado(), c.resultado);
    EXPECT_EQ(window.beeps, c.refused ? 1 : 0);
    EXPECT_EQ(window.messages.size(), c.refused ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Shared, FieldTable, testing::ValuesIn(FieldCases), tests::ruleName<FieldCase>);

// With the focus staying in the display, each result is told once: by the
// announcement where the system has notifications, by the description's
// change where it has none. Typing after it tells nothing.
TEST(ConverterWindowAnnouncements, EachConversionItsResultWithItsUnitOnce)
{
    for (const bool notifications : {true, false}) {
        ConverterWindow window;
        window.notifications = notifications;
        for (const Key key : {Key::Uno, Key::Cero, Key::Cero, Key::Cero, Key::Aeuros, Key::Apesetas})
            window.press(key);
        const std::vector<std::string> results{"6,01 euros", "999,98 pesetas"};
        EXPECT_EQ(window.announced, notifications ? results : std::vector<std::string>{});
        EXPECT_EQ(window.descriptionChanges, notifications ? 0 : 2);
        window.press(Key::Cinco);
        EXPECT_EQ(window.descriptionChanges, notifications ? 0 : 2);
        EXPECT_EQ(window.beeps, 0);
    }
}

// What Ctrl+Z brings back is told as a result is, once, and again each time
// the edit's second Ctrl+Z redoes.
TEST(ConverterWindowAnnouncements, AnUndoTellsTheTextItBringsBack)
{
    for (const bool notifications : {true, false}) {
        ConverterWindow window;
        window.notifications = notifications;
        for (const Key key : {Key::Uno, Key::Cero, Key::Cero, Key::Cero, Key::Aeuros})
            window.press(key);
        window.announced.clear();
        window.descriptionChanges = 0;
        window.undo();
        EXPECT_EQ(window.text(), "1000");
        window.undo();
        EXPECT_EQ(window.text(), "6,01");
        const std::vector<std::string> told{"1000", "6,01"};
        EXPECT_EQ(window.announced, notifications ? told : std::vector<std::string>{});
        EXPECT_EQ(window.descriptionChanges, notifications ? 0 : 2);
    }
}

// A key that had the focus gives it back to the display, whose description
// is then the result: that focus tells it, and nothing else does.
TEST(ConverterWindowAnnouncements, AKeyThatHadTheFocusLeavesItToTellTheResult)
{
    for (const bool notifications : {true, false}) {
        ConverterWindow window;
        window.notifications = notifications;
        for (const Key key : {Key::Uno, Key::Cero, Key::Cero, Key::Cero, Key::Aeuros})
            window.click(key);
        EXPECT_EQ(GetFocus(), window.display());
        EXPECT_TRUE(window.announced.empty());
        EXPECT_EQ(window.descriptionChanges, 0);
        EXPECT_EQ(window.text(), "6,01");
    }
}

TEST(ConverterWindowRefusals, TooLongATextBeepsOnceWhetherTypedOrKeyed)
{
    ConverterWindow window;
    window.type(std::string(converter::MaxDisplayLength + 1, '1'));
    EXPECT_EQ(window.text(), "");
    EXPECT_EQ(window.messages, std::vector<std::string>{std::string(converter::TooLongMessage)});
    EXPECT_EQ(window.beeps, 1);

    window.type(std::string(converter::MaxDisplayLength, '1'));
    window.press(Key::Uno);
    EXPECT_EQ(window.text(), std::string(converter::MaxDisplayLength, '1'));
    EXPECT_EQ(window.messages.size(), 2u);
    EXPECT_EQ(window.beeps, 2);
    EXPECT_TRUE(window.announced.empty());
}

// Keys as the user's keyboard sends them to the focused control, taken as the
// program's message loop takes them (app/main_win32.cpp): the window base
// first takes a dialog box's keys, and the rest is translated, which gives a
// key its character, and dispatched.
void pressThroughTheMessageLoop(HWND focused, std::initializer_list<WORD> keys)
{
    for (const WORD key : keys) {
        const LPARAM scanCode = LPARAM(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
        PostMessageW(focused, WM_KEYDOWN, key, scanCode | 1);
        PostMessageW(focused, WM_KEYUP, key, scanCode | 0xC0000001);
    }
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (widgets_win32::Window::takenAsDialogKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The characters a control is given, in order.
LRESULT CALLBACK charactersGiven(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR given)
{
    if (message == WM_CHAR)
        reinterpret_cast<std::wstring *>(given)->push_back(wchar_t(wParam));
    return DefSubclassProc(control, message, wParam, lParam);
}

// Enter and Esc press nothing, in the display or on a key, and their
// characters never reach the focused control: a single-line edit beeps at
// each on Windows (Wine's takes them silently). A digit pressed after them
// shows that the loop hands characters on.
TEST(ConverterWindowKeys, EnterAndEscapeReachTheFocusedControlWithoutTheirCharacters)
{
    const struct {
        const char *where;
        std::optional<Key> key; // none: the display
        std::string display;    // afterwards
    } focusCases[] = {{"in the display", std::nullopt, "10005"}, {"on Euro", Key::Aeuros, "1000"}};
    for (const auto &c : focusCases) {
        ConverterWindow window;
        window.type("1000");
        const HWND focused =
            c.key ? GetDlgItem(window.window().window(), Calculadora::controlId(*c.key)) : window.display();
        SetFocus(focused);
        std::wstring given;
        SetWindowSubclass(focused, charactersGiven, 0, reinterpret_cast<DWORD_PTR>(&given));
        pressThroughTheMessageLoop(focused, {VK_RETURN, VK_ESCAPE, '5'});
        RemoveWindowSubclass(focused, charactersGiven, 0);
        EXPECT_EQ(given, L"5") << c.where;
        EXPECT_EQ(window.text(), c.display) << c.where;
        EXPECT_EQ(window.beeps, 0) << c.where;
        EXPECT_TRUE(window.messages.empty()) << c.where;
        EXPECT_TRUE(window.announced.empty()) << c.where;
    }
}

// The box of a refusal, as the window shows it by default: the styles it
// asks the system for, seen as the box starts, which then closes at once.
std::vector<UINT> boxStyles;

LRESULT CALLBACK boxStarting(int code, WPARAM wParam, LPARAM lParam)
{
    const auto *call = reinterpret_cast<const CWPSTRUCT *>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG) {
        // A message box starts as a dialog given its parameters.
        boxStyles.push_back(reinterpret_cast<const MSGBOXPARAMSW *>(call->lParam)->dwStyle);
        PostMessageW(call->hwnd, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A refusal makes one sound, the window's warning beep: its box shows the
// warning's sign as an icon of its own, without the icon type that would
// have the system play the warning's sound with it.
TEST(ConverterWindowRefusals, TheBoxMakesNoSoundOfItsOwn)
{
    int beeps = 0;
    Calculadora window([](HWND) {});
    window.setBeeper([&beeps] { ++beeps; });
    const HWND display = GetDlgItem(window.window(), Calculadora::DisplayId);
    SendMessageW(display, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"12a"));
    boxStyles.clear();
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, boxStarting, nullptr, GetCurrentThreadId());
    const int euro = Calculadora::controlId(Key::Aeuros);
    SendMessageW(window.window(), WM_COMMAND, MAKEWPARAM(euro, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window.window(), euro)));
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(beeps, 1);
    ASSERT_EQ(boxStyles.size(), 1u);
    EXPECT_EQ(boxStyles[0] & MB_ICONMASK, UINT(MB_USERICON));
}

} // namespace
