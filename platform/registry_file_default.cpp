// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Where there is no Windows registry, HKEY_LOCAL_MACHINE is a registry file:
// the one named when the program was built, or else the one that came with
// the program, found beside it (share/divisalix/hklm.reg next to bin/, in the
// build tree as in an installation) or at the place it was installed to.
#include "registryfile.h"

#include <system_error>

namespace platform {
namespace {

std::filesystem::path defaultRegistryFile()
{
    const std::filesystem::path chosen = DIVISALIX_HKLM_FILE;
    if (!chosen.empty())
        return chosen;
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto beside = self.parent_path().parent_path() / "share" / "divisalix" / "hklm.reg";
        if (std::filesystem::is_regular_file(beside, error))
            return beside;
    }
    return DIVISALIX_INSTALLED_HKLM_FILE;
}

} // namespace

std::unique_ptr<Registry> systemRegistry()
{
    return std::make_unique<RegistryFile>(defaultRegistryFile());
}

} // namespace platform
