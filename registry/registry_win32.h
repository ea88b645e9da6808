// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The registry layer on Windows, with the one call that decides what the
// program may do to a key, RegOpenKeyExA, replaceable: a test sees the
// rights asked for on their way to the system.
#pragma once

#include "registry/registry.h"

#include <windows.h>

#include <functional>
#include <memory>

namespace registry {

using OpenKeyCall = std::function<LSTATUS(HKEY root, LPCSTR name, DWORD options, REGSAM access, PHKEY key)>;

// advapi32's registry, opening keys through `openKey`; systemRegistry()
// is this with RegOpenKeyExA itself.
std::unique_ptr<Registry> win32Registry(OpenKeyCall openKey);

} // namespace registry
