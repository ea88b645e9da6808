// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Any file contents through the registry-file parser: no crash, no leak,
// and nothing larger than the file it came from.
#include "registryfile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view contents(reinterpret_cast<const char *>(data), size);
    const auto keys = platform::parseRegistryFile(contents);
    std::size_t total = 0;
    for (const auto &[name, values] : keys) {
        total += name.size();
        for (const auto &[valueName, value] : values)
            total += valueName.size() + value.data.size();
    }
    // UTF-16 to UTF-8 can take three bytes for two; nothing can take more.
    if (total > 2 * size + 16)
        std::abort();
    return 0;
}
