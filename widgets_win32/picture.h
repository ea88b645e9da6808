// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The pictures the windows show, from the program's resources, each in the
// image made for the screen's density.
#pragma once

#include <windows.h>

namespace widgets_win32 {

// The application icon at `pixels` x `pixels`: 16, 20, 24, 32, 40, 48, 64 and
// 256 (16 and 32 at 96 dots per inch, 20 and 40 at 120, 24 and 48 at 144, 32
// and 64 at 192) are drawn as they are, other sizes are scaled from the
// nearest.
HICON applicationIcon(int pixels);

// Gives `window` the title bar's and the task switcher's icons for `dpi`.
void setWindowIcons(HWND window, int dpi);

// The converter window's background, drawn at its own size from the top-left
// corner and cut at the window's edges: the one made for 192 dots per inch
// above 96, the one for 96 otherwise, scaled to `dpi` if it is neither.
class Background
{
public:
    ~Background() { reset(); }
    void choose(int dpi);
    void draw(HDC dc, const RECT &client) const;

private:
    void reset();
    HBITMAP m_bitmap = nullptr;
    int m_dpi = 0;     // the density it is drawn for
    int m_madeFor = 0; // the density it was made for
};

} // namespace widgets_win32
