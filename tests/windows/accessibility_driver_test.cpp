// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What a screen reader learns of divisalix.exe, asked from another process
// as Narrator, NVDA and JAWS ask: each control's name and description
// through Active Accessibility, and the description's change after a
// conversion through an out-of-context event hook.
#include "tests/windows/driven.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <string>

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
    EXPECT_EQ(heardOf(program.about()), (Heard{L"Acerca de Divisalia", L"Divisalia, Versión Beta"}));
    for (const auto &e : expected) {
        const HWND control = program.aboutControl(e.control);
        ASSERT_TRUE(control) << about::ControlPlaces[static_cast<std::size_t>(e.control)].name;
        EXPECT_EQ(heardOf(control), e.heard) << about::ControlPlaces[static_cast<std::size_t>(e.control)].name;
    }
}

// The description changes the display's screen reader hears of, as an
// out-of-context hook receives them: each read back through the event's
// own object, as a screen reader does when told.
class DescriptionChanges
{
public:
    explicit DescriptionChanges(HWND display)
        : m_display(display)
    {
        DWORD process = 0;
        GetWindowThreadProcessId(display, &process);
        current = this;
        m_hook = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr, changed,
                                 process, 0, WINEVENT_OUTOFCONTEXT);
    }
    ~DescriptionChanges()
    {
        UnhookWinEvent(m_hook);
        current = nullptr;
    }
    DescriptionChanges(const DescriptionChanges &) = delete;
    DescriptionChanges &operator=(const DescriptionChanges &) = delete;

    bool hooked() const { return m_hook != nullptr; }

    // Waits for the next change of the display's description, taking the
    // events as they come; empty if none comes.
    std::wstring next(DWORD milliseconds = 10000)
    {
        const DWORD start = GetTickCount();
        while (m_heard.empty()) {
            const DWORD waited = GetTickCount() - start;
            if (waited >= milliseconds)
                return {};
            MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - waited, QS_ALLINPUT);
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
        }
        std::wstring first = m_heard.front();
        m_heard.erase(m_heard.begin());
        return first;
    }

private:
    static void CALLBACK changed(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
    {
        if (!current || window != current->m_display)
            return;
        IAccessible *accessible = nullptr;
        VARIANT which{};
        if (FAILED(AccessibleObjectFromEvent(window, DWORD(object), DWORD(child), &accessible, &which)))
            return;
        current->m_heard.push_back(heardOf(accessible, which).description);
        accessible->Release();
    }

    static inline DescriptionChanges *current = nullptr;
    HWND m_display;
    HWINEVENTHOOK m_hook = nullptr;
    std::vector<std::wstring> m_heard;
};

TEST_F(Accessibility, AConversionTellsItsResultWithItsUnit)
{
    Divisalix program;
    DescriptionChanges changes(program.display());
    ASSERT_TRUE(changes.hooked());
    for (const char *key : {"Uno", "Cero", "Cero", "Cero"})
        program.click(program.key(key));

    program.click(program.key(converter::Key::Aeuros));
    EXPECT_EQ(changes.next(), L"6,01 euros");
    EXPECT_EQ(heardOf(program.display()).description, L"6,01 euros");

    program.click(program.key(converter::Key::Apesetas));
    EXPECT_EQ(changes.next(), L"999,98 pesetas");

    // Once the result is edited, the display is described as before.
    program.click(program.key(converter::Key::Cinco));
    EXPECT_EQ(changes.next(), L"El importe que se convierte");
    EXPECT_EQ(heardOf(program.display()), (Heard{L"Pantalla", L"El importe que se convierte"}));
}

TEST_F(Accessibility, ARefusalLeavesTheDescriptionAsItWas)
{
    Divisalix program;
    DescriptionChanges changes(program.display());
    ASSERT_TRUE(changes.hooked());
    program.click(program.key(converter::Key::Borrar));
    program.click(program.key(converter::Key::Aeuros)); // a lone space: refused
    ASSERT_EQ(program.takeMessages().size(), 1u);
    // Then something that is told, so that a change the refusal made would
    // have come first.
    program.click(program.key(converter::Key::Cinco));
    program.click(program.key(converter::Key::Aeuros));
    EXPECT_EQ(changes.next(), L"0,03 euros");
}

} // namespace
