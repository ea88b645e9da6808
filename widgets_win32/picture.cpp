// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/picture.h"

#include "layout/picturescale.h"
#include "layout/twips.h"
#include "resources/resourceids.h"

namespace widgets_win32 {

// Loads the icons and the background from the program's resources and fits them to a density. The
// icons are loaded as shared, so the system owns them and they must not be destroyed; the bitmap
// belongs to Background, which deletes it in reset(). choose() has to run before draw() for the
// picture to appear.
HICON applicationIcon(int pixels)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(DIVISALIX_ICON), IMAGE_ICON,
                                         pixels, pixels, LR_DEFAULTCOLOR | LR_SHARED));
}

void setWindowIcons(HWND window, int dpi)
{
    const int smallIcon = MulDiv(16, dpi, layout::StandardDpi), bigIcon = MulDiv(32, dpi, layout::StandardDpi);
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(applicationIcon(smallIcon)));
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(applicationIcon(bigIcon)));
}

void Background::choose(int dpi)
{
    const int madeFor = layout::pictureScale(double(dpi) / layout::StandardDpi) * layout::StandardDpi;
    // Densities served by the same picture differ only in the scale it is drawn at, so the bitmap
    // is kept. After a failed load m_bitmap is null, and the next call tries again.
    if (m_bitmap && madeFor == m_madeFor) {
        m_dpi = dpi;
        return;
    }
    reset();
    const int id = madeFor > layout::StandardDpi ? DIVISALIX_BACKGROUND_2X : DIVISALIX_BACKGROUND;
    m_bitmap = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    m_dpi = dpi;
    m_madeFor = madeFor;
}

void Background::draw(HDC dc, const RECT &client) const
{
    // Fills what the picture does not cover, and is all that shows without a bitmap.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    if (!m_bitmap)
        return;
    BITMAP size{};
    GetObjectW(m_bitmap, sizeof size, &size);
    const HDC picture = CreateCompatibleDC(dc);
    const HGDIOBJ before = SelectObject(picture, m_bitmap);
    if (m_dpi == m_madeFor) {
        BitBlt(dc, 0, 0, size.bmWidth, size.bmHeight, picture, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        // Windows asks for the brush origin to be set after choosing HALFTONE, or the brushes can
        // be misaligned.
        SetBrushOrgEx(dc, 0, 0, nullptr);
        // A picture made for 192 and drawn at 144 shrinks to three quarters: 800 pixels become
        // 600.
        StretchBlt(dc, 0, 0, MulDiv(size.bmWidth, m_dpi, m_madeFor), MulDiv(size.bmHeight, m_dpi, m_madeFor), picture,
                   0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    }
    SelectObject(picture, before);
    DeleteDC(picture);
}

void Background::reset()
{
    if (m_bitmap)
        DeleteObject(m_bitmap);
    m_bitmap = nullptr;
}

} // namespace widgets_win32
