// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What screen readers are told of the windows' controls, beyond what the
// system's own accessible objects derive from them. Narrator, NVDA and JAWS
// read classic controls through Microsoft Active Accessibility: a control
// answers WM_GETOBJECT with the system's standard object for it, here
// wrapped so that its name and description come from the window's table.
//
// How a result is told once is in resultteller_win32.h.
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
