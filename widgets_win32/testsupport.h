// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Test support, off unless a test driver asks for it: how a program that
// drives this one with the keyboard and the mouse learns that every input it
// sent has been taken. It starts the program with InputMarkerVariable set
// to "1", sends the F24 key after its input, and asks any window of the
// program how many F24 presses the program has taken. Input is taken in the
// order it came, so once the count grows, everything sent before has been
// handled, message boxes it opened included. Started without the variable,
// as a user starts it, the program installs no hook and answers no query.
#pragma once

#include <windows.h>

#include <optional>

namespace widgets_win32 {

// The environment variable a test driver sets for the program it starts.
inline constexpr wchar_t InputMarkerVariable[] = L"DIVISALIX_INPUT_MARKER";

// Where InputMarkerVariable asks for it, counts the F24 presses that the
// calling thread takes, in its own message loop or in a message box's.
// Called once, before the loop.
void countInputMarkersIfAsked();

// The message a driver sends to ask for the count, as registered under this
// name.
inline constexpr wchar_t InputMarkerQueryName[] = L"Divisalix.InputMarkersTaken";

// The count, where `message` is the driver's query and markers are counted.
std::optional<LRESULT> inputMarkerQueryAnswer(UINT message);

} // namespace widgets_win32
