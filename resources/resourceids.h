// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The program's resources, as the resource script numbers them. Read by the
// resource compiler too, so only #defines.
#pragma once

// The executable's icon, which its windows show too: the classic 32 and 16
// pixels in 16 colours, and 20, 24, 40, 48, 64 and 256 in full colour for
// denser screens and Explorer. Explorer shows the icon with the lowest number
// as the executable's.
#define DIVISALIX_ICON 1
// The converter's background, as far as its window shows it, at 96 dots
// per inch and at 192.
#define DIVISALIX_BACKGROUND 101
#define DIVISALIX_BACKGROUND_2X 102
