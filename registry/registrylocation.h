// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Where the registry file that stands in for HKEY_LOCAL_MACHINE lives.
// Machine-wide configuration belongs in the configuration folder of the
// prefix the program is installed under, so that an administrator's edit
// survives upgrades: /usr/bin/divisalix reads /etc/divisalix/hklm.reg,
// /usr/local/bin/divisalix reads /usr/local/etc/divisalix/hklm.reg, and a
// build tree's bin/divisalix reads the build tree's etc/divisalix/hklm.reg.
#pragma once

#include <filesystem>

namespace registry {

std::filesystem::path registryFileFor(const std::filesystem::path &program);

} // namespace registry
