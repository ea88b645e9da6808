// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// HKEY_LOCAL_MACHINE read from a registry export file, where there is no
// Windows registry. Only an ordinary file is read; anything else there (a
// folder, a FIFO, a device such as a terminal, a link that leads nowhere)
// reads as no file, and is never opened.
#pragma once

#include "registry/registrystore.h"

#include <cstdint>
#include <filesystem>

namespace registry {

class RegistryFile : public RegistryStore
{
public:
    // Files larger than this are not registry files this program would use,
    // and read as no file rather than take unbounded time and memory.
    static constexpr std::uintmax_t MaxFileSize = 16 * 1024 * 1024;

    explicit RegistryFile(std::filesystem::path file);
};

} // namespace registry
