// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// A place on the screen as GoogleTest prints it in a failure, "(x, y)",
// for the tests that compare places: the rule's own and the Windows
// program's driver.
#pragma once

#include "layout/geometry.h"

#include <ostream>

namespace layout {

inline void PrintTo(const Point &p, std::ostream *os)
{
    *os << '(' << p.x << ", " << p.y << ')';
}

} // namespace layout
