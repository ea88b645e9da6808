// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/sysinfo.h"

#include "about/keyvalue.h"
#include "platform/process.h"

namespace about {
namespace {

// The path to start, or "" when there is none. Only a full path is started:
// "hardinfo" would start whatever the current folder holds by that name.
std::string findProgram(registry::Registry &keys, const SysInfoServices &services)
{
    std::string path;
    if (GetKeyValue(keys, registry::HkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path))
        return platform::isFullPath(path) ? path : std::string{};
    if (!GetKeyValue(keys, registry::HkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", path))
        return {};
    const std::string program = path + platform::pathSeparator() + "MSINFO32.EXE";
    if (!platform::isFullPath(program) || services.fileName(program).empty())
        return {};
    return program;
}

} // namespace

SysInfoServices SysInfoServices::system()
{
    return {registry::systemRegistry, platform::fileName, platform::startProgram};
}

void StartSysInfo(const SysInfoServices &services, const std::function<void(const std::string &message)> &showMessage)
{
    const std::unique_ptr<registry::Registry> keys = services.openRegistry();
    const std::string program = findProgram(*keys, services);
    if (program.empty() || !services.startProgram(program))
        showMessage(std::string(UnavailableMessage));
}

} // namespace about
