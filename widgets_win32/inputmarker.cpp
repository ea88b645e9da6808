// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/inputmarker.h"

namespace widgets_win32 {
namespace {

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

void countInputMarkers()
{
    SetWindowsHookExW(WH_GETMESSAGE, messageTaken, nullptr, GetCurrentThreadId());
}

UINT inputMarkerQuery()
{
    static const UINT query = RegisterWindowMessageW(InputMarkerQueryName);
    return query;
}

LRESULT inputMarkersTaken()
{
    return markersTaken;
}

} // namespace widgets_win32
