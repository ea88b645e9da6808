// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// GetKeyValue through the Win32 registry layer, against values the test
// writes into the real registry.
#include "keyvalue.h"
#include "registry.h"
#include "win32.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::string KeyName = "SOFTWARE\\Divisalix Tests";

struct Win32Case {
    const char *rule;
    DWORD type;
    std::string bytes; // exactly what is stored
    bool expected;
    std::string keyVal;
};

void PrintTo(const Win32Case &c, std::ostream *os) { *os << '"' << c.rule << '"'; }

std::string withZero(const std::string &text) { return std::string(text.c_str(), text.size() + 1); }

const Win32Case Cases[] = {
    {"REG_SZ C:\\Tools (9 bytes) comes without its zero", REG_SZ, withZero("C:\\Tools"), true, "C:\\Tools"},
    {"REG_SZ of 1024 bytes with its zero is read", REG_SZ, withZero(std::string(1023, 'x')), true,
     std::string(1023, 'x')},
    {"REG_SZ of 1025 bytes does not fit", REG_SZ, withZero(std::string(1024, 'x')), false, ""},
    {"REG_SZ stored without its zero stays whole", REG_SZ, "C:\\T", true, "C:\\T"},
    {"REG_EXPAND_SZ is not read", REG_EXPAND_SZ, withZero("%SystemRoot%"), false, ""},
    {"REG_DWORD reads as its decimal number", REG_DWORD, std::string("\x2a\x01\0\0", 4), true, "298"},
    {"REG_DWORD with the high bit set", REG_DWORD, std::string("\xff\xff\xff\xff", 4), true, "4294967295"},
    {"REG_BINARY is not read", REG_BINARY, "\x01\x02", false, ""},
    {"zero bytes cannot be read", REG_SZ, "", false, ""},
};

class Win32Table : public testing::TestWithParam<Win32Case> {};

TEST_P(Win32Table, ReadsTheRealRegistry)
{
    const auto &c = GetParam();
    TestKey key(KeyName);
    ASSERT_TRUE(key.opened());
    key.set("Value", c.type, c.bytes);

    const auto registry = platform::systemRegistry();
    std::string keyVal = "held before the call";
    EXPECT_EQ(sysinfo::GetKeyValue(*registry, platform::HkeyLocalMachine, KeyName, "Value", keyVal), c.expected)
        << c.rule;
    EXPECT_EQ(keyVal, c.keyVal) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Rules, Win32Table, testing::ValuesIn(Cases));

TEST(Win32Registry, MissingKeyAndMissingValueEmptyKeyVal)
{
    TestKey key(KeyName);
    const auto registry = platform::systemRegistry();
    std::string keyVal = "held";
    EXPECT_FALSE(sysinfo::GetKeyValue(*registry, platform::HkeyLocalMachine, KeyName + "\\Missing", "V", keyVal));
    EXPECT_EQ(keyVal, "");
    keyVal = "held";
    EXPECT_FALSE(sysinfo::GetKeyValue(*registry, platform::HkeyLocalMachine, KeyName, "Missing", keyVal));
    EXPECT_EQ(keyVal, "");
}

TEST(Win32Registry, NamesMatchInAnyCase)
{
    TestKey key(KeyName);
    key.setText("Path", "p");
    const auto registry = platform::systemRegistry();
    std::string keyVal;
    EXPECT_TRUE(sysinfo::GetKeyValue(*registry, platform::HkeyLocalMachine, "software\\DIVISALIX tests", "PATH",
                                     keyVal));
    EXPECT_EQ(keyVal, "p");
}

// Passes every call on to the real registry and records the access asked for
// and the handles left open.
class RecordingRegistry : public platform::Registry
{
public:
    std::vector<std::uint32_t> access;
    int open = 0;

    long openKey(platform::RegistryHandle root, const std::string &name, std::uint32_t mask,
                 platform::RegistryHandle &key) override
    {
        access.push_back(mask);
        const long status = m_real->openKey(root, name, mask, key);
        open += status == ERROR_SUCCESS;
        return status;
    }
    long queryValue(platform::RegistryHandle key, const std::string &name, std::uint32_t &type,
                    unsigned char *data, std::uint32_t &size) override
    {
        return m_real->queryValue(key, name, type, data, size);
    }
    long closeKey(platform::RegistryHandle key) override
    {
        --open;
        return m_real->closeKey(key);
    }

private:
    std::unique_ptr<platform::Registry> m_real = platform::systemRegistry();
};

TEST(Win32Registry, OpensReadOnlyAndClosesTheKey)
{
    TestKey key(KeyName);
    key.setText("Path", "p");
    RecordingRegistry registry;
    std::string keyVal;
    EXPECT_TRUE(sysinfo::GetKeyValue(registry, platform::HkeyLocalMachine, KeyName, "Path", keyVal));
    EXPECT_FALSE(sysinfo::GetKeyValue(registry, platform::HkeyLocalMachine, KeyName, "Missing", keyVal));
    EXPECT_EQ(registry.access, (std::vector<std::uint32_t>{KEY_READ, KEY_READ}));
    EXPECT_EQ(KEY_READ, 0x20019u);
    EXPECT_EQ(registry.open, 0);
}

} // namespace
