// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "registry/registryexport.h"
#include "registry/registryexport_internal.h"
#include "registry/registryvalue.h"

#include "tests/registrytext.h"
#include "tests/ruletable.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using tests::PrintTo;

using namespace registry;

struct ParseCase {
    const char *rule;
    std::string file;
    std::string key;   // as looked up
    std::string value; // lower-case, as kept
    bool present;
    std::uint32_t type = RegSz;
    std::string data = {};
};

const std::string V5 = "Windows Registry Editor Version 5.00\r\n\r\n";

const ParseCase Parses[] = {
    {"quoted text with escapes", V5 + "[HKEY_LOCAL_MACHINE\\K]\r\n\"a\\\"b\"=\"C:\\\\x \\\"q\\\"\"\r\n", "K", "a\"b",
     true, RegSz, std::string("C:\\x \"q\"\0", 9)},
    {"default value written @", V5 + "[HKEY_LOCAL_MACHINE\\K]\n@=\"d\"\n", "K", "", true, RegSz, std::string("d\0", 2)},
    {"dword is four bytes, least significant first", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"n\"=dword:0000012a\n", "K", "n",
     true, RegDword, std::string("\x2a\x01\0\0", 4)},
    {"hex(2) of a version 5 file is UTF-16LE text",
     V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"e\"=hex(2):25,00,41,00,25,00,00,00\n", "K", "e", true, RegExpandSz,
     std::string("%A%\0", 4)},
    {"hex(2) of a REGEDIT4 file is 8-bit text", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"e\"=hex(2):25,41,25,00\n", "K",
     "e", true, RegExpandSz, std::string("%A%\0", 4)},
    {"continuation lines join", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"b\"=hex:01,02,\\\n  03,\\\n  04\n", "K", "b", true,
     RegBinary, "\x01\x02\x03\x04"},
    {"a key or comment ending in \\ is not continued",
     V5 + "; note \\\n[HKEY_LOCAL_MACHINE\\K]\\\n\"a\"=\"1\"\n[HKEY_LOCAL_MACHINE\\K]\n\"b\"=\"2\"\n", "K", "b", true,
     RegSz, std::string("2\0", 2)},
    {"empty hex list is zero bytes", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"z\"=hex:\n", "K", "z", true, RegBinary, ""},
    {"comments are skipped", V5 + "; note\n[HKEY_LOCAL_MACHINE\\K]\n; \"a\"=\"no\"\n\"b\"=\"yes\"\n", "K", "a", false},
    {"key and value names match in any case", V5 + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Mixed]\n\"PATH\"=\"x\"\n",
     "software\\MIXED", "path", true, RegSz, std::string("x\0", 2)},
    {"the root key's own values", V5 + "[hkey_local_machine]\n\"r\"=\"x\"\n", "", "r", true, RegSz,
     std::string("x\0", 2)},
    {"a later line replaces an earlier one", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"1\"\n\"a\"=\"2\"\n", "K", "a", true,
     RegSz, std::string("2\0", 2)},
    {"a key named twice keeps the values of both",
     V5
         + "[HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"1\"\n[HKEY_LOCAL_MACHINE\\L]\n\"a\"=\"3\"\n[HKEY_LOCAL_MACHINE\\K]\n"
           "\"b\"=\"2\"\n",
     "K", "a", true, RegSz, std::string("1\0", 2)},
    {"values of a key below are not the key's", V5 + "[HKEY_LOCAL_MACHINE\\K\\Sub]\n\"a\"=\"1\"\n", "K", "a", false},
    {"other roots hold nothing", V5 + "[HKEY_CURRENT_USER\\K]\n\"a\"=\"1\"\n", "K", "a", false},
    {"a key to delete is not a key", V5 + "[-HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"1\"\n", "K", "a", false},
    {"a malformed line is skipped, the next one read",
     V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"a\"=dword:xyz\n\"b\"=\"ok\"trailing\n\"c\"=hex:1,2\n\"d\"=\"ok\"\n", "K", "d",
     true, RegSz, std::string("ok\0", 3)},
    {"an unterminated text is skipped", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"open\n", "K", "a", false},
    {"no registry editor header: nothing", "[HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"1\"\n", "K", "a", false},
    {"binary rubbish: nothing", std::string("\x00\x01\xff\xfe[\x80]\n=\"", 10), "K", "a", false},
    {"UTF-8 byte-order mark", "\xEF\xBB\xBFREGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"\xC3\xB1\"\n", "K", "a", true,
     RegSz, std::string("\xC3\xB1\0", 3)},
    {"UTF-16LE with its byte-order mark",
     registrytext::utf16File(V5 + "[HKEY_LOCAL_MACHINE\\K]\r\n\"a\"=\"Informaci\xC3\xB3n \xF0\x9F\x92\xB6\"\r\n"), "K",
     "a", true, RegSz, std::string("Informaci\xC3\xB3n \xF0\x9F\x92\xB6\0", 18)},
    {"UTF-16LE: a lone surrogate reads as U+FFFD",
     registrytext::utf16File(V5 + "[HKEY_LOCAL_MACHINE\\K]\r\n\"a\"=\"") + std::string("\x00\xD8", 2)
         + registrytext::utf16le("\"\r\n"),
     "K", "a", true, RegSz, std::string("\xEF\xBF\xBD\0", 4)},
    {"UTF-16LE: an odd last byte is not a character",
     registrytext::utf16File(V5 + "[HKEY_LOCAL_MACHINE\\K]\r\n\"a\"=\"1\"\r\n\"b\"=\"2\"") + "\x01", "K", "b", false},
};

class ParseTable : public testing::TestWithParam<ParseCase>
{};

TEST_P(ParseTable, ReadsWhatTheRegistryEditorWrites)
{
    const auto &c = GetParam();
    const auto values = readExportedKey(c.file, c.key);
    const bool present = values && values->count(c.value);
    ASSERT_EQ(present, c.present) << c.rule;
    if (present) {
        EXPECT_EQ(values->at(c.value).type, c.type) << c.rule;
        EXPECT_EQ(values->at(c.value).data, c.data) << c.rule;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, ParseTable, testing::ValuesIn(Parses), tests::ruleName<ParseCase>);

struct KeyCase {
    const char *rule;
    std::string key;
    bool exists;
};

TEST(ReadExportedKey, AKeyExistsWhenItOrAKeyBelowItIsNamed)
{
    const std::string file = V5 + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n";
    for (const auto &[rule, key, exists] : {
             KeyCase{"the key named", "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", true},
             KeyCase{"a key above it", "software\\MICROSOFT", true},
             KeyCase{"the root", "", true},
             KeyCase{"a key below it", "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO\\Sub", false},
             KeyCase{"a key whose name begins the same", "SOFTWARE\\Micro", false},
             KeyCase{"another key", "SYSTEM", false},
         }) {
        EXPECT_EQ(readExportedKey(file, key).has_value(), exists) << rule;
    }
    EXPECT_TRUE(readExportedKey("not an export", "").has_value()) << "the root is always there";
}

// Broken files read as absent where they are broken, and what came before stays.
TEST(ReadExportedKey, TruncatedValuesReadAsAbsentAndWhatCameBeforeStays)
{
    const std::string before = V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"kept\"\n";
    for (const char *cut : {"\"v\"=\"some tex", "\"v\"=", "\"v\"=dword:0000002", "\"v\"=dword:", "\"v\"=hex:01,02,\\\n",
                            "\"v\"=hex:01,02,\\\n  03,0", "\"v\"=hex:01,02,", "\"v\"=hex(2", "\"v"}) {
        const auto values = readExportedKey(before + cut, "K");
        ASSERT_TRUE(values) << cut;
        EXPECT_FALSE(values->count("v")) << cut;
        EXPECT_TRUE(values->count("a")) << cut;
    }
    EXPECT_FALSE(readExportedKey(V5 + "[HKEY_LOCAL_MACHINE\\K", "K"));
}

TEST(ReadExportedKey, BinaryFileReadsAsAbsent)
{
    std::mt19937 random(7);
    std::string contents(1 << 20, '\0');
    for (char &c : contents)
        c = static_cast<char>(random());
    EXPECT_FALSE(readExportedKey(contents, "K"));
    const auto values = readExportedKey(V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"" + contents.substr(0, 4096), "K");
    EXPECT_FALSE(values && values->count("v"));
}

TEST(ReadExportedKey, EndlessContinuationReadsAsAbsent)
{
    std::string contents = V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"kept\"\n\"v\"=hex:";
    while (contents.size() < (16 << 20))
        contents += "01,02,03,\\\n  ";
    const auto values = readExportedKey(contents, "K");
    ASSERT_TRUE(values);
    EXPECT_FALSE(values->count("v"));
    EXPECT_TRUE(values->count("a"));
}

} // namespace
