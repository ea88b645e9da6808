// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Where there is no Windows registry, HKEY_LOCAL_MACHINE is a registry file:
// the one named when the program was built, or else the one in the
// configuration folder of the prefix the running program sits in.
#include "registry/registrylocation.h"
#include "registry/registryfile.h"

#include <system_error>

namespace registry {

std::filesystem::path registryFileFor(const std::filesystem::path &program)
{
    const std::filesystem::path prefix = program.parent_path().parent_path();
    // The one prefix whose configuration is not under it (the FHS's /etc).
    const std::filesystem::path etc = prefix == "/usr" ? std::filesystem::path("/etc") : prefix / "etc";
    return etc / "divisalix" / "hklm.reg";
}

namespace {

std::filesystem::path defaultRegistryFile()
{
    const std::filesystem::path chosen = DIVISALIX_HKLM_FILE;
    if (!chosen.empty())
        return chosen;
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return registryFileFor(error ? std::filesystem::path(DIVISALIX_INSTALLED_PROGRAM) : self);
}

} // namespace

std::unique_ptr<Registry> systemRegistry()
{
    return std::make_unique<RegistryFile>(defaultRegistryFile());
}

} // namespace registry
