// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/testsupport.h"

#include <cwchar>

namespace widgets_win32 {
namespace {

// Zero until markers are counted: no window message is numbered zero but
// WM_NULL, which the query is never registered as.
UINT query = 0;
LRESULT markersTaken = 0;

// Sees every message the thread takes from its queue, whichever loop takes it.
LRESULT CALLBACK messageTaken(int code, WPARAM removal, LPARAM lParam)
{
    const auto *message = reinterpret_cast<const MSG *>(lParam);
    if (code == HC_ACTION && removal == PM_REMOVE && message->message == WM_KEYDOWN && message->wParam == VK_F24)
        ++markersTaken;
    return CallNextHookEx(nullptr, code, removal, lParam);
}

} // namespace

void countInputMarkersIfAsked()
{
    wchar_t value[2] = {};
    const DWORD length = GetEnvironmentVariableW(InputMarkerVariable, value, 2);
    if (length != 1 || value[0] != L'1')
        return;
    query = RegisterWindowMessageW(InputMarkerQueryName);
    SetWindowsHookExW(WH_GETMESSAGE, messageTaken, nullptr, GetCurrentThreadId());
}

std::optional<LRESULT> inputMarkerQueryAnswer(UINT message)
{
    if (query == 0 || message != query)
        return std::nullopt;
    return markersTaken;
}

} // namespace widgets_win32
