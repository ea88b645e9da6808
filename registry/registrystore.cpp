// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "registry/registrystore.h"

#include <cstring>

namespace registry {

RegistryStore::RegistryStore(Source source)
    : m_source(std::move(source))
{}

long RegistryStore::openKey(RegistryHandle root, const std::string &name, std::uint32_t access, RegistryHandle &key)
{
    key = 0;
    if (root != static_cast<RegistryHandle>(HkeyLocalMachine))
        return ErrorFileNotFound;
    if (access & ~KeyRead)
        return ErrorAccessDenied;
    const auto contents = m_source();
    if (!contents)
        return ErrorFileNotFound;
    auto values = readExportedKey(*contents, name);
    if (!values)
        return ErrorFileNotFound;
    key = m_nextHandle;
    m_nextHandle += 4;
    m_open.emplace(key, std::move(*values));
    return ErrorSuccess;
}

long RegistryStore::queryValue(RegistryHandle key, const std::string &valueName, std::uint32_t &type,
                               unsigned char *data, std::uint32_t &size)
{
    const auto open = m_open.find(key);
    if (open == m_open.end())
        return ErrorInvalidHandle;
    const auto value = open->second.find(lowerAscii(valueName));
    if (value == open->second.end())
        return ErrorFileNotFound;

    type = value->second.type;
    const auto needed = static_cast<std::uint32_t>(value->second.data.size());
    if (data && needed > size) {
        size = needed;
        return ErrorMoreData;
    }
    if (data && needed > 0)
        std::memcpy(data, value->second.data.data(), needed);
    size = needed;
    return ErrorSuccess;
}

long RegistryStore::closeKey(RegistryHandle key)
{
    return m_open.erase(key) ? ErrorSuccess : ErrorInvalidHandle;
}

} // namespace registry
