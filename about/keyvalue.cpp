// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/keyvalue.h"

#include <algorithm>
#include <array>

namespace about {
namespace {

constexpr std::uint32_t BufferSize = ValueCapacity;

// The text up to its first zero: a text stored without a terminating zero
// stays whole, and one with a zero inside ends there, as it would for every
// function of the system it is later handed to.
std::string upToZero(const std::array<unsigned char, BufferSize> &buffer, std::uint32_t size)
{
    const auto *text = reinterpret_cast<const char *>(buffer.data());
    return std::string(text, std::find(text, text + size, '\0'));
}

std::uint32_t littleEndian32(const std::array<unsigned char, BufferSize> &buffer)
{
    return buffer[0] | (buffer[1] << 8) | (buffer[2] << 16) | (static_cast<std::uint32_t>(buffer[3]) << 24);
}

} // namespace

bool GetKeyValue(registry::Registry &registry, std::int32_t KeyRoot, const std::string &KeyName,
                 const std::string &SubKeyRef, std::string &KeyVal)
{
    registry::RegistryHandle key = 0;
    // The root widens with its sign, as Windows' predefined HKEY values do.
    if (registry.openKey(static_cast<registry::RegistryHandle>(KeyRoot), KeyName, registry::KeyRead, key)
        != registry::ErrorSuccess) {
        KeyVal.clear();
        return false;
    }

    std::array<unsigned char, BufferSize> buffer{};
    std::uint32_t size = BufferSize;
    std::uint32_t type = registry::RegNone;
    const long status = registry.queryValue(key, SubKeyRef, type, buffer.data(), size);

    bool read = status == registry::ErrorSuccess && size > 0;
    if (read && type == registry::RegSz)
        KeyVal = upToZero(buffer, size);
    else if (read && type == registry::RegDword && size == 4)
        KeyVal = std::to_string(littleEndian32(buffer));
    else
        read = false;
    if (!read)
        KeyVal.clear();

    registry.closeKey(key);
    return read;
}

} // namespace about
