// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The program's resources, as the resource script numbers them. Read by the
// resource compiler too, so only #defines.
#pragma once

// The executable's icon: 32 and 16 pixels in 16 colours (divisalix.rc).
#define DIVISALIX_ICON 1
// The same icon with a 64-pixel image as well, for dense screens.
#define DIVISALIX_ICON_ALL_SIZES 2
// The converter's background, as far as its window shows it, at 96 dots
// per inch and at 192.
#define DIVISALIX_BACKGROUND 101
#define DIVISALIX_BACKGROUND_2X 102
