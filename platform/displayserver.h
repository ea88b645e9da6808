// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Whether a display server answers, asked the way its clients connect, and
// let go again at once. It knows nothing of which display the program uses:
// app/displaycheck.h decides that.
#pragma once

#include <string>

namespace platform {

// Whether an X server accepts a connection at `display`, a DISPLAY value such
// as ":0" or "host:1.0" (its authorisation included).
bool xServerAnswers(const std::string &display);

// Whether something listens on the local socket at `path`, as a Wayland
// compositor does on its socket.
bool socketAnswers(const std::string &path);

} // namespace platform
