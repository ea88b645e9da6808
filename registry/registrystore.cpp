// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "registry/registrystore.h"

#include <cstring>

namespace registry {

// An opening keeps its own copy of the export in m_open under a new handle; a query finds that
// copy by the handle and parses it afresh; closing erases the entry. Failures come back as status
// codes, and a failed opening leaves key at 0.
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
    auto contents = m_source();
    if (!contents || !hasExportedKey(*contents, name))
        return ErrorFileNotFound;
    // Closing does not give a number back, so the count just goes on upwards.
    key = m_nextHandle;
    m_nextHandle += 4;
    m_open.emplace(key, OpenKey{std::make_shared<const std::string>(std::move(*contents)), name});
    return ErrorSuccess;
}

long RegistryStore::queryValue(RegistryHandle key, const std::string &valueName, std::uint32_t &type,
                               unsigned char *data, std::uint32_t &size)
{
    const auto open = m_open.find(key);
    if (open == m_open.end())
        return ErrorInvalidHandle;
    // A null data asks only for the size, so none of the value needs keeping.
    const auto value = readExportedValue(*open->second.contents, open->second.name, valueName, data ? size : 0);
    if (!value)
        return ErrorFileNotFound;

    type = value->type;
    const auto needed = static_cast<std::uint32_t>(value->size);
    // type and size are both set by now, so the caller can make room and ask again.
    if (data && needed > size) {
        size = needed;
        return ErrorMoreData;
    }
    if (data && needed > 0)
        std::memcpy(data, value->data.data(), needed);
    size = needed;
    return ErrorSuccess;
}

long RegistryStore::closeKey(RegistryHandle key)
{
    return m_open.erase(key) ? ErrorSuccess : ErrorInvalidHandle;
}

} // namespace registry
