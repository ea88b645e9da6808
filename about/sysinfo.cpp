// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/sysinfo.h"

#include "about/keyvalue.h"
#include "platform/process.h"

namespace about {
namespace {

// The path to start, or "" when there is none. Only a full path is started:
// "hardinfo" would start whatever the current folder holds by that name.
std::string findProgram(const SysInfoServices &services)
{
    std::string path;
    if (GetKeyValue(services.registry, registry::HkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                    path))
        return platform::isFullPath(path) ? path : std::string{};
    if (!GetKeyValue(services.registry, registry::HkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location",
                     "MSINFO", path))
        return {};
    const std::string program = path + platform::pathSeparator() + "MSINFO32.EXE";
    if (!platform::isFullPath(program) || services.fileName(program).empty())
        return {};
    return program;
}

} // namespace

void StartSysInfo(const SysInfoServices &services)
{
    const std::string program = findProgram(services);
    if (program.empty() || !services.startProgram(program))
        services.showMessage(std::string(UnavailableMessage));
}

Launcher Launcher::system()
{
    return {registry::systemRegistry, platform::fileName, platform::startProgram};
}

void StartSysInfo(const Launcher &launcher, const std::function<void(const std::string &message)> &showMessage)
{
    const std::unique_ptr<registry::Registry> registry = launcher.openRegistry();
    StartSysInfo({*registry, launcher.fileName, launcher.startProgram, showMessage});
}

bool GetKeyValue(const Launcher &launcher, std::int32_t KeyRoot, const std::string &KeyName,
                 const std::string &SubKeyRef, std::string &KeyVal)
{
    return GetKeyValue(*launcher.openRegistry(), KeyRoot, KeyName, SubKeyRef, KeyVal);
}

} // namespace about
