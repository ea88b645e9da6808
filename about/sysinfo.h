// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Finding the system-information program through the registry and starting
// it. The services it needs come in as parameters, so that each way through
// can be taken with a test registry and without starting anything real.
#pragma once

#include "registry/registry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace about {

inline constexpr std::string_view UnavailableMessage = "La información del sistema no está disponible en este momento";

// The launcher's links to the system, as a window holds them: the registry
// is opened afresh for each press (its file may have been edited since), and
// tests put in links of their own, whole.
struct SysInfoServices {
    std::function<std::unique_ptr<registry::Registry>()> openRegistry;
    std::function<std::string(const std::string &path)> fileName;
    std::function<bool(const std::string &path)> startProgram;

    // The system's registry, file test and program start.
    static SysInfoServices system();
};

// Starts the program that HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO names
// in its value PATH, as it is; or, when that value cannot be read, MSINFO32.EXE
// in the folder that HKLM\SOFTWARE\Microsoft\Shared Tools Location names in its
// value MSINFO, if that file is there. Only a full path is started (see
// platform::isFullPath). Any failure on the way shows the one message
// UnavailableMessage through `showMessage`.
void StartSysInfo(const SysInfoServices &services, const std::function<void(const std::string &message)> &showMessage);

} // namespace about
