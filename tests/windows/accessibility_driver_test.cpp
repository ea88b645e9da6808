// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What a screen reader learns of divisalix.exe, asked from another process
// as Narrator, NVDA and JAWS ask: each control's name and description
// through Active Accessibility, and the events that tell a conversion's
// result through an out-of-context event hook.
#include "tests/windows/driven.h"

#include "converter/keypad.h"
#include "converter/messages.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

using driven::Divisalix;

struct Heard {
    std::wstring name;
    std::wstring description;
    bool operator==(const Heard &) const = default;
};
void PrintTo(const Heard &h, std::ostream *os)
{
    *os << "{\"" << widgets_win32::utf8(h.name) << "\", \"" << widgets_win32::utf8(h.description) << "\"}";
}

std::wstring taken(BSTR text)
{
    std::wstring result = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return result;
}

Heard heardOf(IAccessible *object, VARIANT child)
{
    BSTR name = nullptr, description = nullptr;
    object->get_accName(child, &name);
    object->get_accDescription(child, &description);
    return {taken(name), taken(description)};
}

Heard heardOf(HWND control)
{
    IAccessible *object = nullptr;
    // The IID written out: mingw-w64's import library gives a code thunk for
    // IID_IAccessible, and every query with it fails.
    if (FAILED(AccessibleObjectFromWindow(control, DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void **>(&object))))
        return {L"<no object>", {}};
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    const Heard heard = heardOf(object, self);
    object->Release();
    return heard;
}

class Accessibility : public testing::Test
{
protected:
    void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    void TearDown() override { CoUninitialize(); }
};

TEST_F(Accessibility, EveryConverterControlIsNamedAndTheTerseKeysDescribed)
{
    const struct {
        const char *control;
        Heard heard;
    } expected[] = {
        {"Display", {L"Pantalla", L"El importe que se convierte"}},
        {"Apesetas", {L"Pts", L"Convierte de euros a pesetas"}},
        {"Aeuros", {L"Euro", L"Convierte de pesetas a euros"}},
        {"Borrar", {L"C", L"Borra la pantalla"}},
        {"Punto", {L".", L"Escribe la coma decimal"}},
        {"Acerca", {L"Acerca de", L""}},
        {"Cero", {L"0", L""}},
        {"Uno", {L"1", L""}},
        {"Dos", {L"2", L""}},
        {"Tres", {L"3", L""}},
        {"Cuatro", {L"4", L""}},
        {"Cinco", {L"5", L""}},
        {"Seis", {L"6", L""}},
        {"Siete", {L"7", L""}},
        {"Ocho", {L"8", L""}},
        {"Nueve", {L"9", L""}},
    };
    Divisalix program;
    for (const auto &e : expected) {
        const std::string name = e.control;
        const HWND control = name == "Display" ? program.display() : program.key(name);
        ASSERT_TRUE(control) << name;
        EXPECT_EQ(heardOf(control), e.heard) << name;
    }
}

TEST_F(Accessibility, EveryAboutControlIsNamedThePictureToo)
{
    using about::Control;
    const struct {
        Control control;
        Heard heard;
    } expected[] = {
        {Control::picIcon, {L"Icono de Divisalix", L""}},
        {Control::lblTitle, {L"Divisalia", L""}},
        {Control::lblVersion, {L"Versión Beta", L""}},
        {Control::lblDescription, {L"Hecho por el equipo de Divisalix", L""}},
        {Control::Command1, {L"https://divisalix.org", L"Abre la página de inicio en el navegador"}},
        {Control::cmdOK, {L"Aceptar", L""}},
        {Control::cmdSysInfo, {L"Info. del sistema...", L"Inicia el programa de información del sistema"}},
    };
    Divisalix program;
    program.click(program.key(converter::Key::Acerca));
    ASSERT_TRUE(driven::waitFor([&] { return program.about() != nullptr; }));
    // The window itself: its title, and the two titles a reader may pass over.
    EXPECT_EQ(heardOf(program.about()), (Heard{L"Acerca de Divisalia: Divisalia, Versión Beta", L""}));
    for (const auto &e : expected) {
        const HWND control = program.aboutControl(e.control);
        ASSERT_TRUE(control) << about::ControlPlaces[static_cast<std::size_t>(e.control)].name;
        EXPECT_EQ(heardOf(control), e.heard) << about::ControlPlaces[static_cast<std::size_t>(e.control)].name;
    }
}

// The events a screen reader gets of the program, through an out-of-context
// hook: each focus, description change and value change, with what the
// event's own object says when it comes, as a screen reader reads it then.
struct Event {
    DWORD kind;
    HWND window;
    Heard heard;
};

class WinEvents
{
public:
    explicit WinEvents(HWND converter)
    {
        DWORD process = 0;
        GetWindowThreadProcessId(converter, &process);
        current = this;
        m_hooks = {
            SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, heard, process, 0, WINEVENT_OUTOFCONTEXT),
            SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, heard, process, 0,
                            WINEVENT_OUTOFCONTEXT),
            SetWinEventHook(Mark, Mark, nullptr, marked, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT)};
        m_marker = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    }
    ~WinEvents()
    {
        for (const HWINEVENTHOOK hook : m_hooks)
            UnhookWinEvent(hook);
        DestroyWindow(m_marker);
        current = nullptr;
    }
    WinEvents(const WinEvents &) = delete;
    WinEvents &operator=(const WinEvents &) = delete;

    bool hooked() const
    {
        return std::ranges::none_of(m_hooks, [](HWINEVENTHOOK h) { return h == nullptr; });
    }

    // The events that came since the last call, once all of them have: an
    // event of the driver's own, raised after the program has taken its
    // input, comes after every event the program raised meanwhile.
    std::vector<Event> take()
    {
        const int mark = ++m_raised;
        NotifyWinEvent(Mark, m_marker, OBJID_CLIENT, CHILDID_SELF);
        const DWORD start = GetTickCount();
        while (m_marks < mark && GetTickCount() - start < Divisalix::Patience) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
        }
        EXPECT_EQ(m_marks, mark) << "the driver's own event never came";
        return std::exchange(m_events, {});
    }

private:
    static constexpr DWORD Mark = EVENT_AIA_START + 0x0D1;

    static void CALLBACK heard(HWINEVENTHOOK, DWORD kind, HWND window, LONG object, LONG child, DWORD, DWORD)
    {
        if (!current || object != OBJID_CLIENT)
            return;
        IAccessible *accessible = nullptr;
        VARIANT which{};
        if (FAILED(AccessibleObjectFromEvent(window, DWORD(object), DWORD(child), &accessible, &which)))
            return;
        current->m_events.push_back({kind, window, heardOf(accessible, which)});
        accessible->Release();
    }
    static void CALLBACK marked(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD)
    {
        if (current)
            ++current->m_marks;
    }

    static inline WinEvents *current = nullptr;
    std::array<HWINEVENTHOOK, 3> m_hooks{};
    HWND m_marker = nullptr;
    int m_raised = 0;
    int m_marks = 0;
    std::vector<Event> m_events;
};

// The events that carry `words`, as a screen reader speaks them: the focus
// coming to a control described so, or its description changing to them.
std::vector<Event> telling(const std::vector<Event> &events, const std::wstring &words)
{
    std::vector<Event> told;
    for (const Event &e : events)
        if ((e.kind == EVENT_OBJECT_FOCUS || e.kind == EVENT_OBJECT_DESCRIPTIONCHANGE) && e.heard.description == words)
            told.push_back(e);
    return told;
}

std::size_t descriptionChanges(const std::vector<Event> &events)
{
    return std::ranges::count(events, DWORD(EVENT_OBJECT_DESCRIPTIONCHANGE), &Event::kind);
}

// A click and Space on a key each tell the result once: the key takes the
// focus and gives it back to the display, whose description is then the
// result. (Wine's accessible buttons have no default action to press.) No description change follows, which a screen
// reader would speak again; and typing after the result tells nothing of the description.
TEST_F(Accessibility, EachResultIsToldOnceHoweverItsKeyIsPressed)
{
    Divisalix program;
    WinEvents events(program.converter());
    ASSERT_TRUE(events.hooked());
    program.focus(program.converter(), program.display());
    program.type(L"1000");
    events.take();

    const auto toldOnce = [&](const std::wstring &words, const char *how) {
        const std::vector<Event> taken = events.take();
        const std::vector<Event> told = telling(taken, words);
        ASSERT_EQ(told.size(), 1u) << how;
        EXPECT_EQ(told.front().kind, DWORD(EVENT_OBJECT_FOCUS)) << how;
        EXPECT_EQ(told.front().window, program.display()) << how;
        EXPECT_EQ(descriptionChanges(taken), 0u) << how;
        EXPECT_EQ(heardOf(program.display()).description, words) << how;
    };

    program.mouseClick(program.key(converter::Key::Aeuros));
    toldOnce(L"6,01 euros", "a click");

    // Space on the key, reached with Tab.
    for (int tabs = 0; driven::focused(program.converter()) != program.key(converter::Key::Apesetas); ++tabs) {
        ASSERT_LT(tabs, 20) << "Tab never reached Pts";
        program.press({VK_TAB});
    }
    events.take();
    program.press({VK_SPACE});
    toldOnce(L"999,98 pesetas", "Space after Tab");

    // Typing after the result: the display is described as before, untold.
    program.type(L"5");
    const std::vector<Event> typed = events.take();
    EXPECT_EQ(descriptionChanges(typed), 0u);
    EXPECT_EQ(heardOf(program.display()), (Heard{L"Pantalla", L"El importe que se convierte"}));
}

TEST_F(Accessibility, ARefusalLeavesTheDescriptionAsItWas)
{
    Divisalix program;
    WinEvents events(program.converter());
    ASSERT_TRUE(events.hooked());
    program.click(program.key(converter::Key::Borrar));
    program.click(program.key(converter::Key::Aeuros)); // a lone space: refused
    ASSERT_EQ(program.takeMessages().size(), 1u);
    EXPECT_EQ(descriptionChanges(events.take()), 0u);
    EXPECT_EQ(heardOf(program.display()), (Heard{L"Pantalla", L"El importe que se convierte"}));
}

// A paste refused over a result changes nothing: the display still shows the
// result, and a screen reader that asks for it is told the result, as
// before; nothing tells it anew.
TEST_F(Accessibility, ARefusedPasteOverAResultLeavesTheResultTold)
{
    Divisalix program;
    program.focus(program.converter(), program.display());
    program.type(L"1000");
    program.click(program.key(converter::Key::Aeuros));
    ASSERT_EQ(heardOf(program.display()), (Heard{L"Pantalla", L"6,01 euros"}));
    WinEvents events(program.converter());
    ASSERT_TRUE(events.hooked());
    driven::setClipboard(std::wstring(converter::MaxDisplayLength, L'7'));
    program.focus(program.converter(), program.display());
    program.press({VK_CONTROL, 'V'});
    EXPECT_EQ(program.takeMessages(),
              std::vector<driven::Message>{driven::told(converter::TooLongMessage, driven::Sign::Warning)});
    EXPECT_EQ(driven::text(program.display()), L"6,01");
    EXPECT_EQ(descriptionChanges(events.take()), 0u);
    EXPECT_EQ(heardOf(program.display()), (Heard{L"Pantalla", L"6,01 euros"}));
}

} // namespace
