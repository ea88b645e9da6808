// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The program runs while any of its windows is open: closing the converter
// leaves an open About window running, and the last window to close ends
// the message loop. Each top-level window says when it opens and when it is
// destroyed.
#pragma once

#include <windows.h>

namespace widgets_win32 {

inline int &openWindows()
{
    static int count = 0;
    return count;
}

inline void windowOpened()
{
    ++openWindows();
}

inline void windowClosed()
{
    if (--openWindows() == 0)
        PostQuitMessage(0);
}

} // namespace widgets_win32
