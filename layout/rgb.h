// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// A colour as the rules name one, in red, green and blue from 0 to 255; each
// front end turns it into its own.
#pragma once

namespace layout {

struct Rgb {
    unsigned char red, green, blue;
};

} // namespace layout
