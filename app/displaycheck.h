// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Which display the program shows its windows on, decided before Qt looks.
// Qt aborts with a core dump when the display its environment names does not
// answer (a stale DISPLAY=:199 in a terminal multiplexer or over ssh, a
// WAYLAND_DISPLAY left from a closed session); a person deserves one Spanish
// sentence and status 1. Where one of two named displays answers, the program
// uses that one. It only decides; the probes it is given ask the servers.
#pragma once

#include <functional>
#include <string>

namespace app {

// What the environment and the command line say about the display; an unset
// variable is empty.
struct DisplayNames {
    std::string x11;            // DISPLAY
    std::string wayland;        // WAYLAND_DISPLAY: a socket name in runtimeDir, or an absolute path
    std::string runtimeDir;     // XDG_RUNTIME_DIR
    bool platformGiven = false; // QT_QPA_PLATFORM or -platform: Qt is told which, and the program
                                // does not look (offscreen, say, needs no display)

    static DisplayNames fromEnvironment(int argc, const char *const *argv);
};

// How to ask whether a display answers: the system's servers
// (platform/displayserver.h), or a test's.
struct DisplayProbes {
    std::function<bool(const std::string &display)> x11;
    std::function<bool(const std::string &socketPath)> wayland;
};

enum class DisplayChoice {
    QtChooses, // a platform was given, or every named display answers
    X11,       // only the X server answers: Qt must use it ("-platform xcb")
    Wayland,   // only the Wayland compositor answers ("-platform wayland")
    None,      // no display is named, or none answers: noDisplayMessage says so
};

// The socket a Wayland client connects to, as libwayland finds it: an
// absolute WAYLAND_DISPLAY is the path itself, a name lies in
// XDG_RUNTIME_DIR; without that folder there is none ("").
std::string waylandSocketPath(const DisplayNames &names);

DisplayChoice chooseDisplay(const DisplayNames &names, const DisplayProbes &probes);

// The sentence for DisplayChoice::None, naming what was tried:
// "divisalix: ninguna pantalla gráfica responde (DISPLAY=:199); ...".
std::string noDisplayMessage(const DisplayNames &names);

} // namespace app
