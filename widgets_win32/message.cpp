// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/message.h"

#include "widgets_win32/text.h"

namespace widgets_win32 {

// Shows text in a message box with one OK button, owned by the given window, and returns once the
// box is dismissed.
void showMessage(HWND window, std::string_view text)
{
    MessageBoxW(window, wide(text).c_str(), MessageTitle, MB_OK);
}

void showWarning(HWND window, std::string_view text)
{
    MessageBeep(MB_ICONWARNING);
    MessageBoxW(window, wide(text).c_str(), MessageTitle, MB_OK | MB_ICONWARNING);
}

} // namespace widgets_win32
