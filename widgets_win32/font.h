// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The windows' fonts, made anew for each screen density.
#pragma once

#include "layout/classicfont.h"

#include <windows.h>

#include <string_view>

namespace widgets_win32 {

// The face the windows were laid out with (layout/classicfont.h) at
// `pointSize` for `dpi`; Windows maps the name to its own sans-serif where
// that face is not installed.
HFONT classicFont(int pointSize, int dpi);

// The windows' own font, for every control that does not choose another.
inline HFONT classicWindowFont(int dpi)
{
    return classicFont(layout::WindowPointSize, dpi);
}

// Gives `control` the font `font`, without redrawing it before it is shown.
inline void setFont(HWND control, HFONT font)
{
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

// One font or brush owned by a window, replaced when the density or the
// colour scheme changes.
template <typename Handle> class GdiObject
{
public:
    GdiObject() = default;
    ~GdiObject() { reset(nullptr); }
    GdiObject(const GdiObject &) = delete;
    GdiObject &operator=(const GdiObject &) = delete;

    void reset(Handle handle)
    {
        if (m_handle)
            DeleteObject(m_handle);
        m_handle = handle;
    }
    Handle get() const { return m_handle; }

private:
    Handle m_handle = nullptr;
};
using Font = GdiObject<HFONT>;
using Brush = GdiObject<HBRUSH>;

} // namespace widgets_win32
