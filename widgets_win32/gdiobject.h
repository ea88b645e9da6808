// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The fonts and brushes a window makes for itself, and deletes again.
#pragma once

#include <windows.h>

namespace widgets_win32 {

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
