// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The program's name as its user reads it: the title of every message box
// and the name the desktop knows the program by.
#pragma once

#include <string_view>

namespace resources {

inline constexpr std::string_view ProductName = "Divisalix";

} // namespace resources
