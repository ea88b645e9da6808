// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "app/displaycheck.h"

#include <cstdlib>
#include <string_view>

namespace app {

namespace {

std::string variable(const char *name)
{
    // getenv returns null for an unset variable, and a std::string must not be built from null;
    // unset and empty thus look the same to callers.
    const char *value = std::getenv(name);
    return value ? value : "";
}

} // namespace

DisplayNames DisplayNames::fromEnvironment(int argc, const char *const *argv)
{
    DisplayNames names{variable("DISPLAY"), variable("WAYLAND_DISPLAY"), variable("XDG_RUNTIME_DIR")};
    names.platformGiven = !variable("QT_QPA_PLATFORM").empty();
    // Starts at 1 to skip the program's own name. Once the flag is true, from the variable or an
    // earlier argument, it stays true.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        names.platformGiven = names.platformGiven || argument == "-platform" || argument == "--platform";
    }
    return names;
}

std::string waylandSocketPath(const DisplayNames &names)
{
    // Tested before the folder, because an absolute path needs no XDG_RUNTIME_DIR.
    if (names.wayland.starts_with('/'))
        return names.wayland;
    if (names.wayland.empty() || names.runtimeDir.empty())
        return {};
    // "wayland-0" in "/run/user/1000" gives "/run/user/1000/wayland-0".
    return names.runtimeDir + "/" + names.wayland;
}

DisplayChoice chooseDisplay(const DisplayNames &names, const DisplayProbes &probes)
{
    // Returns before either probe runs, so a given platform costs no connection attempt.
    if (names.platformGiven)
        return DisplayChoice::QtChooses;
    const std::string socket = waylandSocketPath(names);
    // The name is tested first, so an unnamed display is never probed. Both named displays are
    // asked even when X11 answers, since only both results tell X11 from QtChooses.
    const bool x11 = !names.x11.empty() && probes.x11(names.x11);
    const bool wayland = !socket.empty() && probes.wayland(socket);
    if (x11 && wayland)
        return DisplayChoice::QtChooses;
    if (x11)
        return DisplayChoice::X11;
    if (wayland)
        return DisplayChoice::Wayland;
    return DisplayChoice::None;
}

std::string noDisplayMessage(const DisplayNames &names)
{
    const std::string advice = "; inícielo desde una sesión de escritorio o, sin ella, así: xvfb-run divisalix";
    if (names.x11.empty() && names.wayland.empty())
        return "divisalix: no hay ninguna pantalla gráfica (ni DISPLAY ni WAYLAND_DISPLAY están definidas)" + advice;
    std::string tried;
    if (!names.x11.empty())
        tried = "DISPLAY=" + names.x11;
    // The comma appears only after a DISPLAY entry: "DISPLAY=:199, WAYLAND_DISPLAY=wayland-0", or
    // the second part alone.
    if (!names.wayland.empty())
        tried += (tried.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + names.wayland;
    return "divisalix: ninguna pantalla gráfica responde (" + tried + ")" + advice;
}

} // namespace app
