// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// How a program that drives this one with the keyboard and the mouse, as
// its tests do, learns that every input it sent has been taken: it sends the
// F24 key after its input, and asks any window of the program how many F24
// presses the program has taken. Input is taken in the order it came, so
// once the count grows, everything sent before has been handled, message
// boxes it opened included. No keyboard has the key, so no user presses it.
#pragma once

#include <windows.h>

namespace widgets_win32 {

// Counts the F24 presses that the calling thread takes, in its own message
// loop or in a message box's. Called once, before the loop.
void countInputMarkers();

// The message every window of the program answers with the count, as
// registered under this name.
inline constexpr wchar_t InputMarkerQueryName[] = L"Divisalix.InputMarkersTaken";
UINT inputMarkerQuery();
LRESULT inputMarkersTaken();

} // namespace widgets_win32
