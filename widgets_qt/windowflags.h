// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The title bar the Qt windows share.
#pragma once

#include <Qt>

namespace widgets_qt {

// The title bar of both windows: a caption and a close box, and no minimise or
// maximise button, as their layouts are of one size. Each window adds its type.
inline constexpr Qt::WindowFlags FixedWindowFlags =
    Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace widgets_qt
