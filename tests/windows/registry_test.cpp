// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// GetKeyValue through the Win32 registry layer, against values the test
// writes into the real registry.
#include "about/keyvalue.h"
#include "about/sysinfo.h"
#include "registry/registry.h"
#include "registry/registry_win32.h"
#include "tests/ruletable.h"
#include "tests/windows/win32.h"

#include <gtest/gtest.h>

namespace {

using tests::PrintTo;

// The test writes its value under this key and the cases look it up from here, so a case that
// changes the spelling or adds a subkey to it tests how names are matched.
const std::string KeyName = "SOFTWARE\\Divisalix Tests";

// One stored value and one lookup. The looked-up names are kept apart from the stored ones so that
// a case can ask for something that was not written.
struct Win32Case {
    const char *rule;
    DWORD type;
    std::string bytes; // exactly what is stored, as value "Value"
    std::string lookedUpKey;
    std::string lookedUpValue;
    bool expected;
    std::string keyVal;
};

// Counts the terminating zero that c_str() guarantees as part of the string: "p" becomes two
// bytes. Zeros already inside the text are kept, since the length comes from size().
std::string withZero(const std::string &text)
{
    return std::string(text.c_str(), text.size() + 1);
}

// Text cases without withZero are stored unterminated on purpose. The two long cases sit on either
// side of the limit: ValueCapacity - 1 characters plus the zero just fit, one more does not.
// Number bytes are little-endian, so 2a 01 00 00 is 0x12a, which reads as 298. Cases expected to
// fail also expect an empty keyVal.
const Win32Case Cases[] = {
    {"REG_SZ C:\\Tools (9 bytes) comes without its zero", REG_SZ, withZero("C:\\Tools"), KeyName, "Value", true,
     "C:\\Tools"},
    {"REG_SZ of 1024 bytes with its zero is read", REG_SZ, withZero(std::string(about::ValueCapacity - 1, 'x')),
     KeyName, "Value", true, std::string(about::ValueCapacity - 1, 'x')},
    {"REG_SZ of 1025 bytes does not fit", REG_SZ, withZero(std::string(about::ValueCapacity, 'x')), KeyName, "Value",
     false, ""},
    {"REG_SZ stored without its zero stays whole", REG_SZ, "C:\\T", KeyName, "Value", true, "C:\\T"},
    {"REG_SZ ends at a zero inside it", REG_SZ, withZero(std::string("C:\\Tools\0\\probe.exe", 18)), KeyName, "Value",
     true, "C:\\Tools"},
    {"REG_EXPAND_SZ is not read", REG_EXPAND_SZ, withZero("%SystemRoot%"), KeyName, "Value", false, ""},
    {"REG_DWORD reads as its decimal number", REG_DWORD, std::string("\x2a\x01\0\0", 4), KeyName, "Value", true, "298"},
    {"REG_DWORD with the high bit set", REG_DWORD, std::string("\xff\xff\xff\xff", 4), KeyName, "Value", true,
     "4294967295"},
    {"REG_BINARY is not read", REG_BINARY, "\x01\x02", KeyName, "Value", false, ""},
    {"zero bytes cannot be read", REG_SZ, "", KeyName, "Value", false, ""},
    {"names match in any case", REG_SZ, withZero("p"), "software\\DIVISALIX tests", "VALUE", true, "p"},
    {"a missing key empties KeyVal", REG_SZ, withZero("p"), KeyName + "\\Missing", "Value", false, ""},
    {"a missing value empties KeyVal", REG_SZ, withZero("p"), KeyName, "Missing", false, ""},
};

class Win32Table : public testing::TestWithParam<Win32Case>
{};

TEST_P(Win32Table, ReadsTheRealRegistry)
{
    const auto &c = GetParam();
    TestKey key(KeyName);
    ASSERT_TRUE(key.opened());
    key.set("Value", c.type, c.bytes);

    const auto registry = registry::systemRegistry();
    // Filled beforehand so that a failed lookup must clear it; an empty start would hide a call
    // that leaves the old text in place.
    std::string keyVal = "held before the call";
    EXPECT_EQ(about::GetKeyValue(*registry, registry::HkeyLocalMachine, c.lookedUpKey, c.lookedUpValue, keyVal),
              c.expected)
        << c.rule;
    EXPECT_EQ(keyVal, c.keyVal) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Rules, Win32Table, testing::ValuesIn(Cases), tests::ruleName<Win32Case>);

// Where the prefix's user may write HKEY_LOCAL_MACHINE, as under Wine, a
// wider mask would read just as well: what reaches RegOpenKeyExA is checked
// on its way there.
TEST(Win32Registry, OpensKeysForReadingOnly)
{
    TestKey key(KeyName);
    ASSERT_TRUE(key.opened());
    key.setText("Value", "C:\\Tools");
    // Declared before the launcher because its lambdas hold a reference to this list.
    std::vector<REGSAM> asked;
    about::SysInfoServices launcher = about::SysInfoServices::system();
    launcher.openRegistry = [&asked] {
        // Records the requested access, then passes the call on unchanged, so the lookups still
        // read real values.
        return registry::win32Registry([&asked](HKEY root, LPCSTR name, DWORD options, REGSAM access, PHKEY opened) {
            asked.push_back(access);
            return RegOpenKeyExA(root, name, options, access, opened);
        });
    };
    std::string keyVal;
    EXPECT_TRUE(about::GetKeyValue(*launcher.openRegistry(), registry::HkeyLocalMachine, KeyName, "Value", keyVal));
    EXPECT_EQ(keyVal, "C:\\Tools");
    // And the launcher's own lookups, one or two as the machine has them.
    launcher.startProgram = [](const std::string &) { return false; };
    about::StartSysInfo(launcher, [](const std::string &) {});

    // One open comes from GetKeyValue and at least one from StartSysInfo; with an empty list the
    // loop below would pass without checking anything.
    ASSERT_GE(asked.size(), 2u);
    for (const REGSAM access : asked)
        EXPECT_EQ(access, REGSAM(KEY_READ)) << "0x20019: read control, query, enumerate, notify";
}

} // namespace
