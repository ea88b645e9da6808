// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The About window's colours in the user's colour scheme. Its own look, two
// yellow titles and a grey line on the light face of the default schemes,
// would leave text unreadable elsewhere: yellow on white, black on black. So
// the credit line always takes the scheme's text colour, and in a
// high-contrast scheme, or in any scheme whose face is darker than its text,
// the titles and the line take it too.
#pragma once

#include "about/acercadeform.h"
#include "layout/rgb.h"

namespace about {

// What a front end reads of the user's scheme: the colour of text on a
// window's face, that face, and whether the user asked for high contrast.
struct Scheme {
    layout::Rgb text;
    layout::Rgb face;
    bool highContrast = false;
};

// Whether the window's own colours hold in `scheme`.
bool ownColoursHold(const Scheme &scheme);

// The colour `label` is written in.
layout::Rgb labelColour(Control label, const Scheme &scheme);

// The colour of the line between the texts and the buttons.
layout::Rgb lineColour(const Scheme &scheme);

// How bright a colour looks, from 0 for black to 1 for white, and the
// contrast of two colours, from 1 (none) to 21 (black on white), as the Web
// Content Accessibility Guidelines measure them: text is readable from 4.5.
double luminance(layout::Rgb colour);
double contrast(layout::Rgb one, layout::Rgb other);

} // namespace about
