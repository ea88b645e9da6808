// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/keyvalue.h"

#include "tests/registrytext.h"
#include "tests/ruletable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tests::PrintTo;

using registry::HkeyLocalMachine;

// One registry file and one lookup in it. The expected text counts for failed reads too, because
// GetKeyValue must leave KeyVal empty then instead of keeping its old content.
struct KeyValueCase {
    const char *rule;
    std::string file; // registry file contents
    std::string keyName;
    std::string valueName;
    bool expected;
    std::string keyVal; // what KeyVal holds afterwards
};

// Ends just after a key line, so a row only appends value lines to it. Used alone, it gives a key
// that exists but holds no values.
const std::string Header = "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Test]\n";
// Has no root in it, since the root is passed to GetKeyValue as a separate argument. Both strings
// must stay above the table, whose initialisation reads them.
const std::string Key = "SOFTWARE\\Test";

// Builds a registry text of the given length between quotation marks, for the rows that test the
// size limit.
std::string quoted(std::size_t length)
{
    // Starts with two characters more than asked for and then overwrites both ends with the
    // quotes: quoted(1023) is 1025 characters long, of which 1023 are text.
    std::string text(length + 2, 'x');
    text.front() = text.back() = '"';
    return text;
}

// The limit of 1024 bytes includes the terminating zero, so 1023 characters are the longest text
// that is read and 1024 already fail. Numbers are unsigned: dword 2a gives 2 * 16 + 10 = 42, and
// ffffffff gives 4294967295, not -1. An empty KeyVal alone doesn't mean failure, as an empty text
// is a successful read; only the returned bool tells them apart.
const KeyValueCase KeyValues[] = {
    {"REG_SZ C:\\Tools comes without its terminating zero", Header + "\"Path\"=\"C:\\\\Tools\"\n", Key, "Path", true,
     "C:\\Tools"},
    {"1024 bytes with the terminating zero are read", Header + "\"Long\"=" + quoted(1023) + "\n", Key, "Long", true,
     std::string(1023, 'x')},
    {"1025 bytes do not fit", Header + "\"Long\"=" + quoted(1024) + "\n", Key, "Long", false, ""},
    // The registry editor writes every text with its terminating zero: one
    // without it was cut off with the file, and "C:" must not pass for the
    // longer path it began. (A REG_SZ stored without its zero in Windows' own
    // registry stays whole: tests/windows/registry_test.cpp.)
    {"a hex(1) text without its terminating zero was cut off: not read", Header + "\"Raw\"=hex(1):43,00,3a,00\n", Key,
     "Raw", false, ""},
    {"missing key", Header, "SOFTWARE\\Other", "Path", false, ""},
    {"missing value empties KeyVal", Header + "\"Path\"=\"x\"\n", Key, "Nothing", false, ""},
    {"REG_EXPAND_SZ is not read", Header + "\"Exp\"=hex(2):43,00,3a,00,00,00\n", Key, "Exp", false, ""},
    {"REG_BINARY is not read", Header + "\"Bin\"=hex:01,02\n", Key, "Bin", false, ""},
    {"REG_DWORD reads as its decimal number", Header + "\"Num\"=dword:0000002a\n", Key, "Num", true, "42"},
    {"REG_DWORD with the high bit set", Header + "\"Num\"=dword:ffffffff\n", Key, "Num", true, "4294967295"},
    {"REG_DWORD of zero", Header + "\"Num\"=dword:00000000\n", Key, "Num", true, "0"},
    {"a zero inside a text ends it", Header + "\"Path\"=\"/some/folder/probe" + std::string(1, '\0') + "junk\"\n", Key,
     "Path", true, "/some/folder/probe"},
    {"a zero inside a hex(1) text ends it", Header + "\"Path\"=hex(1):43,00,3a,00,00,00,44,00,00,00\n", Key, "Path",
     true, "C:"},
    {"a text that begins with a zero is empty", Header + "\"Path\"=hex(1):00,00,43,00,00,00\n", Key, "Path", true, ""},
    {"zero bytes cannot be read", Header + "\"Empty\"=hex(1):\n", Key, "Empty", false, ""},
    {"key and value names match in any case", Header + "\"PATH\"=\"p\"\n", "software\\TEST", "path", true, "p"},
    {"the default value", Header + "@=\"d\"\n", Key, "", true, "d"},
    {"an empty text is read as empty", Header + "\"E\"=\"\"\n", Key, "E", true, ""},
    {"a key implied by a key below it opens, but holds no value", Header, "SOFTWARE", "Path", false, ""},
    {"a malformed file reads as absent", "this is not\n\x01\x02 a registry file\n", Key, "Path", false, ""},
    {"REGEDIT4 files are read", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Test]\n\"P\"=\"q\"\n", Key, "P", true, "q"},
};

class KeyValueTable : public testing::TestWithParam<KeyValueCase>
{};

TEST_P(KeyValueTable, ReadsTheValueAsText)
{
    const auto &c = GetParam();
    auto registry = registrytext::storeOf(c.file);
    // Filled beforehand, so a call that fails without touching KeyVal is caught by the comparison
    // with the empty string.
    std::string keyVal = "held before the call";
    EXPECT_EQ(about::GetKeyValue(registry, HkeyLocalMachine, c.keyName, c.valueName, keyVal), c.expected) << c.rule;
    EXPECT_EQ(keyVal, c.keyVal) << c.rule;
    // Checked for failing rows too: an early return must not leave the key open.
    EXPECT_EQ(registry.openKeyCount(), 0u) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Rules, KeyValueTable, testing::ValuesIn(KeyValues), tests::ruleName<KeyValueCase>);

TEST(GetKeyValue, NoRegistryToReadEmptiesKeyVal)
{
    // The source yields no contents at all, unlike the malformed file in the table, which has
    // contents that can't be parsed. Both have to end in the same way.
    registry::RegistryStore registry([] { return std::optional<std::string>(); });
    std::string keyVal = "x";
    EXPECT_FALSE(about::GetKeyValue(registry, HkeyLocalMachine, Key, "Path", keyVal));
    EXPECT_EQ(keyVal, "");
}

// Records what GetKeyValue asks of the registry.
class RecordingRegistry : public registry::Registry
{
public:
    std::vector<std::uint32_t> access;
    std::vector<registry::RegistryHandle> roots;
    // Goes up with each openKey and down with each closeKey, so 0 after the call means that they
    // balance.
    int open = 0;
    // Returned by queryValue after it has filled in a valid text, so a test can offer usable data
    // together with a failure status.
    long queryStatus = registry::ErrorSuccess;

    long openKey(registry::RegistryHandle root, const std::string &, std::uint32_t mask,
                 registry::RegistryHandle &key) override
    {
        roots.push_back(root);
        access.push_back(mask);
        key = 7;
        ++open;
        return registry::ErrorSuccess;
    }
    long queryValue(registry::RegistryHandle, const std::string &, std::uint32_t &type, unsigned char *data,
                    std::uint32_t &size) override
    {
        type = registry::RegSz;
        data[0] = 'v';
        data[1] = 0;
        size = 2;
        return queryStatus;
    }
    long closeKey(registry::RegistryHandle) override
    {
        --open;
        return registry::ErrorSuccess;
    }
};

TEST(GetKeyValue, OpensReadOnlyUnderTheSignExtendedRootAndClosesTheKey)
{
    // The failing status takes the other way out of GetKeyValue. It must return false although the
    // buffer holds "v", and still close the key.
    for (const long status : {registry::ErrorSuccess, registry::ErrorMoreData}) {
        RecordingRegistry registry;
        registry.queryStatus = status;
        std::string keyVal;
        EXPECT_EQ(about::GetKeyValue(registry, HkeyLocalMachine, Key, "Path", keyVal),
                  status == registry::ErrorSuccess);
        // An assertion, because the lines below index the vectors and must not run when nothing
        // was recorded.
        ASSERT_EQ(registry.access.size(), 1u);
        EXPECT_EQ(registry.access[0], 0x20019u);
        // The root 0x80000002 is 2147483650 unsigned; with its top bit taken as a sign it is
        // 2147483650 - 4294967296 = -2147483646. A handle widened without the sign would fail
        // here.
        EXPECT_EQ(registry.roots[0], static_cast<registry::RegistryHandle>(-2147483646));
        EXPECT_EQ(registry.open, 0);
    }
}

} // namespace
