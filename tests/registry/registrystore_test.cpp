// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "registry/registrystore.h"

#include "tests/registrytext.h"

#include <gtest/gtest.h>

namespace {

using namespace registry;

// Exercises the store through its handles: a key is opened under a root, queried by value name and
// closed, and each step answers with an error code. The export is supplied as text, so no test
// here needs a file on disk.
const RegistryHandle Hklm = HkeyLocalMachine;

TEST(RegistryStore, RefusesWriteRightsAsWindowsDoesToAnOrdinaryUser)
{
    auto registry = registrytext::storeOf("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\n");
    RegistryHandle key = 0;
    EXPECT_EQ(registry.openKey(Hklm, "SOFTWARE", 0x2003F, key), ErrorAccessDenied);
    EXPECT_EQ(registry.openKey(Hklm, "SOFTWARE", KeyRead, key), ErrorSuccess);
    EXPECT_EQ(registry.closeKey(key), ErrorSuccess);
    // A handle is good for one close. The count of zero below also shows that the refused opening
    // left no key behind.
    EXPECT_EQ(registry.closeKey(key), ErrorInvalidHandle);
    EXPECT_EQ(registry.openKeyCount(), 0u);
}

TEST(RegistryStore, ReadsTheExportAgainOnEveryOpeningAndKeepsWhatAnOpenKeyHad)
{
    std::optional<std::string> contents = "REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"one\"\n";
    // The lambda captures by reference, so assigning to `contents` changes what the next opening
    // reads; `contents` must outlive the store.
    RegistryStore registry([&] { return contents; });
    const auto read = [&](RegistryHandle key) { return registrytext::queryText(registry, key, "V"); };
    RegistryHandle first = 0, second = 0;
    ASSERT_EQ(registry.openKey(Hklm, "a", KeyRead, first), ErrorSuccess);
    contents = "REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"two\"\n";
    ASSERT_EQ(registry.openKey(Hklm, "A", KeyRead, second), ErrorSuccess);
    EXPECT_EQ(read(first), "one");
    EXPECT_EQ(read(second), "two");
    contents.reset();
    EXPECT_EQ(registry.openKey(Hklm, "A", KeyRead, second), ErrorFileNotFound);
    EXPECT_EQ(read(first), "one");
    registry.closeKey(first);
}

TEST(RegistryStore, ReportsTheSizeAValueNeeds)
{
    auto registry = registrytext::storeOf("REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"abcdef\"\n");
    RegistryHandle key = 0;
    ASSERT_EQ(registry.openKey(Hklm, "A", KeyRead, key), ErrorSuccess);
    unsigned char data[4] = {};
    std::uint32_t size = sizeof data, type = 0;
    EXPECT_EQ(registry.queryValue(key, "v", type, data, size), ErrorMoreData);
    // `size` goes in as the room available, 4, and comes back as the room needed: six letters and
    // a terminating zero make 7.
    EXPECT_EQ(size, 7u);
    size = 0;
    // Without a buffer the call only asks for size and type, so a size of 0 is a success here, not
    // ErrorMoreData.
    EXPECT_EQ(registry.queryValue(key, "v", type, nullptr, size), ErrorSuccess);
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(type, RegSz);
    registry.closeKey(key);
}

TEST(RegistryStore, OtherRootsHoldNothing)
{
    auto registry = registrytext::storeOf("REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n");
    RegistryHandle key = 0;
    // Key "A" does exist under the local machine root, so only the other root can make this fail.
    EXPECT_EQ(registry.openKey(static_cast<std::int32_t>(0x80000001u), "A", KeyRead, key), ErrorFileNotFound);
    EXPECT_EQ(registry.openKeyCount(), 0u);
}

} // namespace
