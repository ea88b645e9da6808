// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Keeping an ownerless Qt window off the taskbar, and typing it a dialog,
// on X11 (taskbar_xcb.cpp).
#pragma once

#include <Qt>

class QWidget;

namespace platform {

// Asks the window system to show no taskbar button for a top-level window
// that has no owner. Call before the window is first shown.
void keepOffTaskbar(QWidget *window);

// Tells the window system that such a window is a dialog, so that window
// managers that go by the type frame and place it as one, while it keeps no
// owner. Call before the window is first shown.
void typeAsDialog(QWidget *window);

// The window type for such a window: one that the window system treats as a
// window of its own, yet draws without an icon in its title bar.
Qt::WindowType ownerlessWindowType();

} // namespace platform
