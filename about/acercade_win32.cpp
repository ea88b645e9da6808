// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/acercade_win32.h"

#include "about/keyvalue.h"
#include "about/placement.h"
#include "platform/browser_win32.h"
#include "platform/colours_win32.h"
#include "platform/taskbar_win32.h"
#include "widgets_win32/accessible.h"
#include "widgets_win32/classicfont_win32.h"
#include "widgets_win32/colour.h"
#include "widgets_win32/dpi.h"
#include "widgets_win32/focus.h"
#include "widgets_win32/message_win32.h"
#include "widgets_win32/picture.h"
#include "widgets_win32/screen.h"
#include "widgets_win32/text.h"

#include <cstdlib>
#include <utility>

namespace {

using about::ControlKind;
using widgets_win32::colour;
using widgets_win32::wide;

// A fixed dialog border with a close box, and no icon in the title bar.
constexpr widgets_win32::WindowFrame Frame{WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, about::ClientWidth,
                                           about::ClientHeight};

// The one open window, or null. open() sets it once the constructor is done, and destroyed()
// clears it.
Acercade *theWindow = nullptr;

// Labels get no WS_TABSTOP, so the Tab key passes them by, and SS_NOPREFIX shows an "&" in their
// text as it is. In button captions "&" marks the access key: "&Info. del sistema..." answers to
// Alt+I.
DWORD controlStyle(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Picture:
        return WS_TABSTOP | SS_ICON | SS_CENTERIMAGE | SS_REALSIZEIMAGE;
    case ControlKind::Label:
        return SS_LEFT | SS_NOPREFIX;
    case ControlKind::Button:
        return WS_TABSTOP | BS_PUSHBUTTON;
    }
    std::abort(); // every kind has its case above, which the build checks
}

} // namespace

Acercade::Services Acercade::systemServices()
{
    // A function rather than a stored scheme: each call reads the system's colours afresh, which
    // takeColours() needs when they change.
    const auto systemScheme = [] {
        const platform::SystemColours colours = platform::systemColours();
        return about::Scheme{colours.text, colours.face, colours.highContrast};
    };
    return {about::SysInfoServices::system(), widgets_win32::showMessage, platform::openAddress, systemScheme};
}

// `beside` and `services` are used only when the window is made; an open one keeps its place and
// its services.
Acercade *Acercade::open(HWND beside, Services services)
{
    if (!theWindow) {
        theWindow = new Acercade(beside, std::move(services));
        // Shown only after the constructor has laid out and placed it, so that it does not appear
        // in one spot and jump to another.
        ShowWindow(theWindow->m_window, SW_SHOWNORMAL);
        SetFocus(theWindow->control(Control::cmdOK));
        return theWindow;
    }
    // Without a taskbar button, the About key is the way back to a
    // minimised window.
    const HWND window = theWindow->m_window;
    // SW_SHOW alone would leave a minimised window minimised; SW_RESTORE brings it back to its
    // size and place.
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    return theWindow;
}

// The order matters: create() provides m_window, which the later steps use; makeControls() fills
// m_controls before texts and focus are set; placeBeside() measures the window, so it comes after
// fitToScreen().
Acercade::Acercade(HWND beside, Services services)
    : m_services(std::move(services))
{
    // Owned by a window that is never shown, not by the converter, which
    // may close first: no taskbar button of its own.
    create({ClassName, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)}, Frame, L"", platform::taskbarlessOwner());
    widgets_win32::describeForScreenReaders(m_window, about::WindowAccessibleName, {});
    makeControls();
    takeColours();
    fitToScreen();
    load();
    placeBeside(beside);
    keepFocus(control(Control::cmdOK));
}

void Acercade::makeControls()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // Made in tab order: the dialog keys move the focus in the order the
    // controls were made.
    for (const about::ControlPlace &c : about::TabOrder) {
        const bool button = c.kind == ControlKind::Button;
        const bool picture = c.kind == ControlKind::Picture;
        DWORD style = WS_CHILD | WS_VISIBLE | controlStyle(c.kind);
        // Draws the OK button as the default one. The Enter key learns of it separately, through
        // DM_GETDEFID in handle().
        if (c.control == Control::cmdOK)
            style |= BS_DEFPUSHBUTTON;
        // Made with no size, since layOut() places every control for the current DPI. The picture
        // gets no text because an SS_ICON control takes its text as the name of an icon resource.
        // For a child window the menu argument carries its id: IDOK for cmdOK, 304 for Command1,
        // 306 for cmdSysInfo.
        const HWND made = CreateWindowExW(picture ? WS_EX_CLIENTEDGE : 0, button ? L"BUTTON" : L"STATIC",
                                          picture ? L"" : wide(c.caption).c_str(), style, 0, 0, 0, 0, m_window,
                                          reinterpret_cast<HMENU>(INT_PTR(controlId(c.control))), instance, nullptr);
        // The loop runs in tab order, but the slot is the enum value, so control() finds each
        // window whatever its tab position.
        m_controls[static_cast<std::size_t>(c.control)] = made;
        // The picture has no text for the system to name it by, and the
        // buttons whose caption says too little have a description.
        if (picture || !c.description.empty())
            widgets_win32::describeForScreenReaders(made, picture ? c.caption : std::string_view(), c.description);
        if (picture)
            widgets_win32::showFocusOf(made);
    }
}

// Sizes everything that depends on the DPI. At 144 DPI the icon is 32 * 144 / 96 = 48 pixels.
// Controls do not own the fonts they are given, so the title and version fonts are members that
// must live as long as the controls use them.
void Acercade::layOut(int dpi)
{
    m_titleFont.reset(widgets_win32::classicFont(about::TitlePointSize, dpi));
    m_versionFont.reset(widgets_win32::classicFont(about::VersionPointSize, dpi));
    m_icon = widgets_win32::applicationIcon(MulDiv(32, dpi, layout::StandardDpi));
    for (const about::ControlPlace &c : about::ControlPlaces) {
        const HWND made = control(c.control);
        widgets_win32::placeControl(made, c.place, dpi);
        HFONT chosen = font();
        if (c.control == Control::lblTitle)
            chosen = m_titleFont.get();
        if (c.control == Control::lblVersion)
            chosen = m_versionFont.get();
        widgets_win32::setFont(made, chosen);
    }
    SendMessageW(control(Control::picIcon), STM_SETICON, reinterpret_cast<WPARAM>(m_icon), 0);
}

bool Acercade::paintBackground(HDC dc, const RECT &client)
{
    // The same brush that colourLabel() returns, so the labels' ground matches the window's.
    FillRect(dc, &client, m_face.get());
    return true;
}

void Acercade::load()
{
    SetWindowTextW(m_window, wide(about::LoadedCaption).c_str());
    SetWindowTextW(control(Control::lblVersion), wide(about::LoadedVersion).c_str());
    SetWindowTextW(control(Control::lblTitle), wide(about::LoadedTitle).c_str());
}

void Acercade::placeBeside(HWND owner)
{
    using namespace widgets_win32;
    const layout::Rect frame = windowRect(m_window);
    const layout::Point place = about::placeBeside(windowRect(owner), {frame.width, frame.height}, workArea(owner));
    // Only the position changes: SWP_NOSIZE makes the two zeros ignored, and the stacking order
    // and the active window stay as they are.
    SetWindowPos(m_window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT Acercade::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // The dialog keys send Esc as IDCANCEL with a high word of 0, which equals BN_CLICKED, so
        // it passes this test like a click.
        if (HIWORD(wParam) == BN_CLICKED)
            commanded(LOWORD(wParam));
        return 0;
    // The dialog keys ask this when Enter is pressed. The window is not a system dialog, so it
    // must name its default button itself.
    case DM_GETDEFID:
        return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_CTLCOLORSTATIC:
        return colourLabel(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
        // High contrast turned on or off, or another scheme chosen.
        takeColours();
        // Leaves the switch instead of returning, so that DefWindowProcW sees these messages too.
        // WM_SETTINGCHANGE comes for many other settings as well; then the same colours are simply
        // taken again.
        break;
    case WM_PAINT:
        paint();
        return 0;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

// The object owns itself: open() makes it with new, and it ends here with its window. Clearing the
// pointer first lets the next open() make another. Nothing may use a member after this.
void Acercade::destroyed()
{
    theWindow = nullptr;
    delete this;
}

void Acercade::takeColours()
{
    m_scheme = m_services.scheme();
    m_face.reset(CreateSolidBrush(colour(m_scheme.face)));
    // RDW_ALLCHILDREN makes the labels repaint too, and in doing so ask colourLabel() for their
    // new colours.
    RedrawWindow(m_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Answers for every static control. The picture matches none of the three ids and keeps the text
// colour it came with. Transparent mode lets the returned brush show behind the letters; the brush
// still belongs to m_face, and the system does not delete it.
LRESULT Acercade::colourLabel(HDC dc, HWND label)
{
    const int id = GetDlgCtrlID(label);
    for (const Control c : {Control::lblTitle, Control::lblVersion, Control::lblDescription})
        if (id == controlId(c))
            SetTextColor(dc, colour(about::labelColour(c, m_scheme)));
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(m_face.get());
}

void Acercade::paint()
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(m_window, &paint);
    // One pixel at 96 dots per inch, as thick as the layout grows.
    const HPEN pen = CreatePen(PS_SOLID, MulDiv(1, dpi(), layout::StandardDpi), colour(about::lineColour(m_scheme)));
    // The former pen is kept to be put back below, because a pen must not be deleted while it is
    // selected into a device context.
    const HGDIOBJ before = SelectObject(dc, pen);
    // At 144 DPI, 2040 twips give y = 204 and 240 twips give x = 24, while the pen's 1.5 pixels
    // round to 2.
    const int y = layout::twipsToPixels(about::Line1.top, dpi());
    MoveToEx(dc, layout::twipsToPixels(about::Line1.left, dpi()), y, nullptr);
    LineTo(dc, layout::twipsToPixels(about::Line1.right, dpi()), y);
    SelectObject(dc, before);
    DeleteObject(pen);
    EndPaint(m_window, &paint);
}

void Acercade::commanded(int id)
{
    // DestroyWindow leads to destroyed(), which deletes this object, so nothing after it on this
    // path touches a member. Ids not listed here do nothing.
    if (id == IDOK || id == IDCANCEL)
        DestroyWindow(m_window);
    else if (id == controlId(Control::Command1))
        openHomePage();
    else if (id == controlId(Control::cmdSysInfo))
        StartSysInfo();
}

void Acercade::openHomePage()
{
    // Where no browser takes it, the user can still copy the address.
    if (!m_services.openAddress(m_window, about::HomePage))
        m_services.showMessage(m_window, about::NoBrowserMessage);
}

void Acercade::StartSysInfo()
{
    // Qualified with about::, since the bare name would find this member. The message service gets
    // this window with each text.
    about::StartSysInfo(m_services.sysInfo,
                        [this](const std::string &message) { m_services.showMessage(m_window, message); });
}

bool Acercade::GetKeyValue(std::int32_t KeyRoot, const std::string &KeyName, const std::string &SubKeyRef,
                           std::string &KeyVal)
{
    // Opens a registry for this one call; the temporary holding it lasts until the value has been
    // read.
    return about::GetKeyValue(*m_services.sysInfo.openRegistry(), KeyRoot, KeyName, SubKeyRef, KeyVal);
}
