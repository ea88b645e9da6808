// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace platform {

// Asks the window system to show no taskbar button for a top-level window
// that has no owner. Call before the window is first shown.
void keepOffTaskbar(QWidget *window);

} // namespace platform
