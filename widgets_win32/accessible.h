// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What screen readers are told of the windows' controls, beyond what the
// system's own accessible objects derive from them. Narrator, NVDA and JAWS
// read classic controls through Microsoft Active Accessibility: a control
// answers WM_GETOBJECT with the system's standard object for it, here
// wrapped so that its name and description come from the window's table.
//
// A conversion's result is told once. MSAA screen readers present the
// control that takes the focus with its name, value and description, and
// speak a description change (EVENT_OBJECT_DESCRIPTIONCHANGE) of the control
// that has it; those that read UI Automation also speak its notifications.
// Told by two of these, the result is heard twice. So the display's
// description always holds the result, for whoever asks, and:
// - a key that had the focus (clicked, or pressed with Space after Tab)
//   gives it back to the display: that focus event tells the result, and
//   the description changes untold. A screen reader asks for the
//   description once the program's thread is free again, after the key's
//   work, so it reads the new one;
// - where the focus stays in the display (the key pressed through its
//   accessible action), the result is announced (announce.h) where the system has
//   notifications (Windows 10 1709 on), and the description's change is
//   told where it has none;
// - typing after a result changes the description back untold: the user
//   hears what is typed, not the description.
#pragma once

#include <windows.h>

#include <string_view>

namespace widgets_win32 {

// Gives `control` an accessible name and description (UTF-8). An empty one
// leaves what the system derives: a button's name is its caption without
// the "&" of its access key, a label's its text.
void describeForScreenReaders(HWND control, std::string_view name, std::string_view description);

// Changes the description that describeForScreenReaders() gave; told, the
// screen readers that follow the control hear of it.
enum class Change { Untold, Told };
void changeAccessibleDescription(HWND control, std::string_view description, Change change);

} // namespace widgets_win32
