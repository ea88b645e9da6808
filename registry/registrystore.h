// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// HKEY_LOCAL_MACHINE answered from a registry export, with the registry API's
// handles and status codes. The export is read again at every opening of a
// key, so that it can change while the program runs, as the registry can; an
// open key keeps the values it had when it was opened, by keeping the bytes
// it was read from, and each query reads its one value from them, keeping no
// more of it than the caller's buffer takes. It is read only:
// opening a key with write rights is refused, as Windows refuses it to an
// ordinary user. Where the export comes from is the caller's business: a file
// (registryfile.h), or bytes a test or a fuzzer made.
#pragma once

#include "registry/registry.h"
#include "registry/registryexport.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace registry {

class RegistryStore : public Registry
{
public:
    // Gives the export's bytes at each opening of a key; nothing when there
    // is none to read, which reads as a missing key.
    using Source = std::function<std::optional<std::string>()>;

    explicit RegistryStore(Source source);

    long openKey(RegistryHandle root, const std::string &name, std::uint32_t access, RegistryHandle &key) override;
    long queryValue(RegistryHandle key, const std::string &valueName, std::uint32_t &type, unsigned char *data,
                    std::uint32_t &size) override;
    long closeKey(RegistryHandle key) override;

    // How many keys are open; zero between calls that close what they open.
    std::size_t openKeyCount() const { return m_open.size(); }

private:
    struct OpenKey {
        std::shared_ptr<const std::string> contents;
        std::string name;
    };

    Source m_source;
    std::map<RegistryHandle, OpenKey> m_open;
    RegistryHandle m_nextHandle = 0x100;
};

} // namespace registry
