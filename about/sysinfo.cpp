// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "sysinfo.h"

#include "keyvalue.h"
#include "process.h"

namespace sysinfo {
namespace {

// The path to start, or "" when there is none.
std::string findProgram(const SysInfoServices &services)
{
    std::string path;
    if (GetKeyValue(services.registry, platform::HkeyLocalMachine,
                    "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path))
        return path;
    if (!GetKeyValue(services.registry, platform::HkeyLocalMachine,
                     "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", path))
        return {};
    const std::string program = path + platform::pathSeparator() + "MSINFO32.EXE";
    return services.fileName(program).empty() ? std::string{} : program;
}

} // namespace

void StartSysInfo(const SysInfoServices &services)
{
    const std::string program = findProgram(services);
    if (program.empty() || !services.startProgram(program))
        services.showMessage(std::string(UnavailableMessage));
}

} // namespace sysinfo
