// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What both Windows windows have from their common base, checked on each in
// the test's own process: the focus they give back when the user returns to
// them, and their layout when they move to a screen of another density.
#include "about/acercade_win32.h"
#include "about/acercadeform.h"
#include "converter/calculadora_win32.h"
#include "converter/calculadoraform.h"
#include "layout/classicfont.h"
#include "layout/twips.h"
#include "widgets_win32/dpi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

struct WindowCase {
    std::string name;
    std::function<HWND()> open; // the window, which DestroyWindow closes
    int clientWidth;            // twips
    int otherControl;           // not the one the window gives the focus first
    layout::TwipsRect otherPlace;
};

void PrintTo(const WindowCase &c, std::ostream *out)
{
    *out << c.name;
}

std::unique_ptr<Calculadora> converterWindow;

layout::TwipsRect aboutPlace(about::Control control)
{
    return std::ranges::find(about::ControlPlaces, control, &about::ControlPlace::control)->place;
}

const WindowCase Windows[] = {
    {"the converter",
     [] {
         // Not shown: the test that needs it on the screen shows it.
         converterWindow = std::make_unique<Calculadora>([](HWND) {});
         return converterWindow->window();
     },
     converter::ClientWidth, Calculadora::controlId(converter::KeyPlaces[0].key), converter::KeyPlaces[0].place},
    {"the About window", [] { return Acercade::open(nullptr)->window(); }, about::ClientWidth,
     Acercade::controlId(about::Control::Command1), aboutPlace(about::Control::Command1)},
};

class SharedBehaviour : public testing::TestWithParam<WindowCase>
{
protected:
    void SetUp() override { window = GetParam().open(); }
    void TearDown() override
    {
        DestroyWindow(window);
        converterWindow.reset();
    }

    HWND control() const { return GetDlgItem(window, GetParam().otherControl); }

    // Where `control` is in the window's client area.
    RECT placeOfControl() const
    {
        RECT r;
        GetWindowRect(control(), &r);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT *>(&r), 2);
        return r;
    }

    // As Windows tells a window that the user moved it to a screen of
    // `dpi` dots per inch, suggesting where it goes: a little way from where
    // it was, as a window dragged across the screens' edge goes. Returns the
    // suggestion.
    RECT moveToDpi(int dpi) const
    {
        RECT suggested;
        GetWindowRect(window, &suggested);
        OffsetRect(&suggested, 40, 30);
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        return suggested;
    }

    // Whether the whole client area is left for the window to redraw.
    bool wholeClientLeftToRedraw() const
    {
        RECT client;
        GetClientRect(window, &client);
        const HRGN left = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(window, left, FALSE);
        const HRGN missed = CreateRectRgnIndirect(&client);
        const int kind = CombineRgn(missed, missed, left, RGN_DIFF);
        DeleteObject(missed);
        DeleteObject(left);
        return kind == NULLREGION;
    }

    int fontHeight() const
    {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control(), WM_GETFONT, 0, 0)), sizeof font, &font);
        return font.lfHeight;
    }

    int clientWidth() const
    {
        RECT client;
        GetClientRect(window, &client);
        return client.right;
    }

    HWND window = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Windows, SharedBehaviour, testing::ValuesIn(Windows));

// Left with the focus on a control and entered again, as with Alt+Tab or a
// click on its title, the window gives the focus back to that control.
TEST_P(SharedBehaviour, GivesTheFocusBackToTheControlThatHadIt)
{
    ASSERT_NE(GetFocus(), control());
    SetFocus(control());
    SendMessageW(window, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
    SetFocus(nullptr);
    SendMessageW(window, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
    EXPECT_EQ(GetFocus(), control());
}

// Moved to a screen of another density, the window goes where Windows
// suggests and lays its table out again at that density: places, font and
// its own size, all of it to be drawn again; and back.
TEST_P(SharedBehaviour, LaysItselfOutAgainOnAScreenOfAnotherDensity)
{
    ASSERT_EQ(widgets_win32::windowDpi(window), 96);
    // Shown, as only a window on the screen has anything to redraw.
    ShowWindow(window, SW_SHOWNOACTIVATE);
    for (const int dpi : {144, 96}) {
        SCOPED_TRACE(dpi);
        // Drawn, so that what is left to redraw is what the move leaves.
        UpdateWindow(window);
        ASSERT_FALSE(GetUpdateRect(window, nullptr, FALSE));
        const RECT suggested = moveToDpi(dpi);
        RECT frame;
        GetWindowRect(window, &frame);
        EXPECT_EQ(frame.left, suggested.left);
        EXPECT_EQ(frame.top, suggested.top);
        EXPECT_TRUE(wholeClientLeftToRedraw());
        const RECT expected = widgets_win32::toPixels(GetParam().otherPlace, dpi);
        const RECT place = placeOfControl();
        EXPECT_EQ(place.left, expected.left);
        EXPECT_EQ(place.top, expected.top);
        EXPECT_EQ(place.right, expected.right);
        EXPECT_EQ(place.bottom, expected.bottom);
        EXPECT_EQ(fontHeight(), -MulDiv(layout::WindowPointSize, dpi, 72));
        // The frame is sized for the new density, whose border and title bar
        // Wine draws at its own: the client area is a little wider than the
        // layout, never narrower.
        const int layoutWidth = layout::twipsToPixels(GetParam().clientWidth, dpi);
        EXPECT_GE(clientWidth(), layoutWidth);
        EXPECT_LE(clientWidth(), layoutWidth + MulDiv(8, dpi, 96));
    }
}

} // namespace
