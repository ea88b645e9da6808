// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/scheme.h"

#include <algorithm>
#include <cmath>

namespace about {

bool ownColoursHold(const Scheme &scheme)
{
    // The comparison is strict, so a face exactly as bright as its text also falls back to the
    // scheme's text colour.
    return !scheme.highContrast && luminance(scheme.face) > luminance(scheme.text);
}

layout::Rgb labelColour(Control label, const Scheme &scheme)
{
    const bool title = label == Control::lblTitle || label == Control::lblVersion;
    return title && ownColoursHold(scheme) ? TitleColour : scheme.text;
}

layout::Rgb lineColour(const Scheme &scheme)
{
    return ownColoursHold(scheme) ? Line1.colour : scheme.text;
}

double luminance(layout::Rgb colour)
{
    // Each channel from its sRGB value to light, then weighed as the eye
    // weighs it.
    const auto linear = [](unsigned char channel) {
        const double c = channel / 255.0;
        // Near black the curve is a straight line: channel 10 gives 0.0392 and is divided, 11
        // gives 0.0431 and takes the power.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrast(layout::Rgb one, layout::Rgb other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    // The 0.05 keeps the division defined when the darker colour is black: white on black is 1.05
    // / 0.05 = 21. Taking max and min makes the order of the arguments irrelevant.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace about
