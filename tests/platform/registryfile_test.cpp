// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "registryfile.h"

#include "../tempdir.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace platform;

// Checks RegistryFile, which answers registry calls from an exported text file, and
// parseRegistryFile, which turns such text into maps of keys and values. The handle tests write a
// file into a temporary directory and go through openKey, queryValue and closeKey in that order.
// The Parses table skips the handles: each row's text goes straight to the parser, and the maps
// are searched by lower-case names with no root in front. The hostile files take the full path
// again, through readable(), which reduces opening and querying to one yes or no.
const RegistryHandle Hklm = HkeyLocalMachine;

// The key is there and opens with KeyRead, so the first refusal can only come from the rights
// asked for. The count of zero at the end shows that neither the refused opening nor the second
// closing left a handle behind.
TEST(RegistryFile, RefusesWriteRightsAsWindowsDoesToAnOrdinaryUser)
{
    TempDir dir;
    RegistryFile registry(dir.write("hklm.reg", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\n"));
    RegistryHandle key = 0;
    EXPECT_EQ(registry.openKey(Hklm, "SOFTWARE", 0x2003F, key), ErrorAccessDenied);
    EXPECT_EQ(registry.openKey(Hklm, "SOFTWARE", KeyRead, key), ErrorSuccess);
    EXPECT_EQ(registry.closeKey(key), ErrorSuccess);
    // The handle was closed one line above. Closing it again has to be reported as an error, not
    // quietly accepted.
    EXPECT_EQ(registry.closeKey(key), ErrorInvalidHandle);
    EXPECT_EQ(registry.openKeyCount(), 0u);
}

// One RegistryFile object sees three states of the same path: "one", "two" and no file. Contents
// kept from an earlier opening would make the second or third expectation fail.
TEST(RegistryFile, ReadsTheFileAgainOnEveryOpening)
{
    TempDir dir;
    const auto file = dir.write("hklm.reg", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"one\"\n");
    RegistryFile registry(file);
    // Opens, queries and closes afresh on each call, since the file is read at the opening. A
    // failure at either step gives the empty string.
    const auto read = [&] {
        RegistryHandle key = 0;
        std::string text;
        if (registry.openKey(Hklm, "A", KeyRead, key) == ErrorSuccess) {
            // Zeroed, and larger than the four bytes of "one" with its terminator, so the
            // assignment from a C string below always meets a zero.
            unsigned char data[16] = {};
            std::uint32_t size = sizeof data, type = 0;
            if (registry.queryValue(key, "v", type, data, size) == ErrorSuccess)
                text.assign(reinterpret_cast<char *>(data));
            // Runs whether or not the query succeeded, so that no call leaves a key open.
            registry.closeKey(key);
        }
        return text;
    };
    EXPECT_EQ(read(), "one");
    // The same file name as before, so the path the registry was built with now leads to the new
    // text.
    dir.write("hklm.reg", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"two\"\n");
    EXPECT_EQ(read(), "two");
    std::filesystem::remove(file);
    EXPECT_EQ(read(), "");
}

// "abcdef" takes seven bytes with its terminating zero. A buffer of four gets ErrorMoreData and
// the size needed; no buffer at all gets the same size with ErrorSuccess.
TEST(RegistryFile, ReportsTheSizeAValueNeeds)
{
    TempDir dir;
    RegistryFile registry(dir.write("hklm.reg", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"abcdef\"\n"));
    RegistryHandle key = 0;
    ASSERT_EQ(registry.openKey(Hklm, "A", KeyRead, key), ErrorSuccess);
    unsigned char data[4] = {};
    std::uint32_t size = sizeof data, type = 0;
    EXPECT_EQ(registry.queryValue(key, "v", type, data, size), ErrorMoreData);
    EXPECT_EQ(size, 7u);
    // The call before left 7 in size. Resetting it shows that the 7 expected next is written by
    // the second call.
    size = 0;
    EXPECT_EQ(registry.queryValue(key, "v", type, nullptr, size), ErrorSuccess);
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(type, RegSz);
    registry.closeKey(key);
}

// A row for parseRegistryFile: the text, where to look, and what must be there. Rows with present
// false leave type and data at their defaults, which are then not compared.
struct ParseCase {
    const char *rule;
    std::string file;
    std::string key;   // lower-case, as stored
    std::string value; // lower-case, as stored
    bool present;
    std::uint32_t type = RegSz;
    std::string data = {};
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row as its rule, not as
// a dump of the struct's bytes.
void PrintTo(const ParseCase &c, std::ostream *os) { *os << '"' << c.rule << '"'; }

// Has to stand above Parses: objects at namespace scope in one source file are initialised in the
// order they are defined, and the rows are built from this string.
const std::string V5 = "Windows Registry Editor Version 5.00\r\n\r\n";

// Expected data is given with an explicit length where it holds zeros, because a string made from
// a bare literal would stop at the first one. The first row's 9 is the eight characters of C:\x
// "q" and the terminating zero. In the dword row, 0000012a becomes the bytes 2a 01 00 00. Both
// hex(2) rows yield the same four bytes, once from four two-byte units and once from four single
// bytes.
const ParseCase Parses[] = {
    {"quoted text with escapes", V5 + "[HKEY_LOCAL_MACHINE\\K]\r\n\"a\\\"b\"=\"C:\\\\x \\\"q\\\"\"\r\n",
     "k", "a\"b", true, RegSz, std::string("C:\\x \"q\"\0", 9)},
    {"default value written @", V5 + "[HKEY_LOCAL_MACHINE\\K]\n@=\"d\"\n", "k", "", true, RegSz,
     std::string("d\0", 2)},
    {"dword is four bytes, least significant first", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"n\"=dword:0000012a\n",
     "k", "n", true, RegDword, std::string("\x2a\x01\0\0", 4)},
    {"hex(2) of a version 5 file is UTF-16LE text",
     V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"e\"=hex(2):25,00,41,00,25,00,00,00\n", "k", "e", true, RegExpandSz,
     std::string("%A%\0", 4)},
    {"hex(2) of a REGEDIT4 file is 8-bit text", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"e\"=hex(2):25,41,25,00\n",
     "k", "e", true, RegExpandSz, std::string("%A%\0", 4)},
    {"continuation lines join", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"b\"=hex:01,02,\\\n  03,\\\n  04\n", "k", "b",
     true, RegBinary, "\x01\x02\x03\x04"},
    {"empty hex list is zero bytes", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"z\"=hex:\n", "k", "z", true, RegBinary, ""},
    {"comments are skipped", V5 + "; note\n[HKEY_LOCAL_MACHINE\\K]\n; \"a\"=\"no\"\n\"b\"=\"yes\"\n", "k", "a",
     false},
    {"names are kept in lower case", V5 + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Mixed]\n\"PATH\"=\"x\"\n",
     "software\\mixed", "path", true, RegSz, std::string("x\0", 2)},
    {"a later line replaces an earlier one", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"1\"\n\"a\"=\"2\"\n", "k", "a",
     true, RegSz, std::string("2\0", 2)},
    {"a value set to - is deleted", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"1\"\n\"a\"=-\n", "k", "a", false},
    {"other roots hold nothing", V5 + "[HKEY_CURRENT_USER\\K]\n\"a\"=\"1\"\n", "k", "a", false},
    {"deleted keys are not read", V5 + "[-HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"1\"\n", "k", "a", false},
    {"a malformed line is skipped, the next one read",
     V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"a\"=dword:xyz\n\"b\"=\"ok\"trailing\n\"c\"=hex:1,2\n\"d\"=\"ok\"\n", "k", "d",
     true, RegSz, std::string("ok\0", 3)},
    {"an unterminated text is skipped", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"open\n", "k", "a", false},
    {"no registry editor header: nothing", "[HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"1\"\n", "k", "a", false},
    {"binary rubbish: nothing", std::string("\x00\x01\xff\xfe[\x80]\n=\"", 10), "k", "a", false},
    {"UTF-8 byte-order mark", "\xEF\xBB\xBFREGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"\xC3\xB1\"\n", "k", "a", true,
     RegSz, std::string("\xC3\xB1\0", 3)},
};

class ParseTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, ReadsWhatTheRegistryEditorWrites)
{
    const auto &c = GetParam();
    const auto keys = parseRegistryFile(c.file);
    const auto key = keys.find(c.key);
    // The order matters: key->second may only be touched once the key is known to have been found.
    const bool present = key != keys.end() && key->second.count(c.value);
    // An assertion and not an expectation, so a row that wrongly finds something stops here and
    // its default type and data are not compared.
    ASSERT_EQ(present, c.present) << c.rule;
    if (present) {
        EXPECT_EQ(key->second.at(c.value).type, c.type) << c.rule;
        EXPECT_EQ(key->second.at(c.value).data, c.data) << c.rule;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, ParseTable, testing::ValuesIn(Parses));

// The file is UTF-16LE, yet the text must come back in UTF-8. The conversion is done by hand here,
// so the expected result does not lean on the code under test.
TEST(RegistryFile, ReadsUtf16WithByteOrderMark)
{
    const std::string text = V5 + "[HKEY_LOCAL_MACHINE\\K]\r\n\"a\"=\"Informaci\xC3\xB3n \xF0\x9F\x92\xB6\"\r\n";
    // Only what this test needs: BMP characters and one surrogate pair.
    std::string utf16 = "\xFF\xFE";
    // The step is at the end of the body, because a character takes one to four bytes.
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        char32_t cp = c;
        std::size_t n = 1;
        // The lead byte tells the length and carries the top bits: three bits for four bytes, four
        // for three, five for two.
        if (c >= 0xF0) { cp = c & 0x07; n = 4; }
        else if (c >= 0xE0) { cp = c & 0x0F; n = 3; }
        else if (c >= 0xC0) { cp = c & 0x1F; n = 2; }
        // Each following byte adds six bits. C3 B3 gives 3, then 3 * 64 + 0x33 = 0xF3, the letter
        // ó.
        for (std::size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += n;
        // Low byte first, matching the FF FE mark at the start.
        const auto unit = [&](char16_t u) { utf16 += static_cast<char>(u & 0xFF); utf16 += static_cast<char>(u >> 8); };
        // Characters above U+FFFF need two units. U+1F4B6 less 0x10000 is 0xF4B6; its upper bits
        // 0x3D give D83D and its lower ten bits 0xB6 give DCB6.
        if (cp >= 0x10000) {
            unit(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            unit(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            unit(static_cast<char16_t>(cp));
        }
    }
    const auto keys = parseRegistryFile(utf16);
    ASSERT_TRUE(keys.count("k"));
    // 18 bytes: nine for "Informaci", two for ó, one each for n and the space, four for the last
    // character, and the zero.
    EXPECT_EQ(keys.at("k").at("a").data, std::string("Informaci\xC3\xB3n \xF0\x9F\x92\xB6\0", 18));
}

} // namespace

namespace {

// Hostile registry files: each reads as absent where it is broken, in time
// and memory bounded by the file's size limit, and never crashes.
class HostileRegistryFile : public testing::Test
{
protected:
    // Reads value "v" of key "K" through a registry file with these contents.
    static bool readable(const std::string &contents, const char *value = "v")
    {
        // A key that does not open and a value that is missing both give false. The query passes
        // no buffer, so a value's length cannot make it fail.
        TempDir dir;
        RegistryFile registry(dir.write("hklm.reg", contents));
        RegistryHandle key = 0;
        if (registry.openKey(Hklm, "K", KeyRead, key) != ErrorSuccess)
            return false;
        std::uint32_t type = 0, size = 0;
        const bool found = registry.queryValue(key, value, type, nullptr, size) == ErrorSuccess;
        registry.closeKey(key);
        return found;
    }
};

// The value at the start is well formed, so reading only the first part of an oversized file would
// find it. The file has to be refused as a whole.
TEST_F(HostileRegistryFile, HugeFileReadsAsAbsent)
{
    std::string contents = V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"x\"\n";
    // Semicolons only make a comment, which leaves the size as the one reason to refuse.
    contents.append(RegistryFile::MaxFileSize, ';');
    EXPECT_FALSE(readable(contents));
}

TEST_F(HostileRegistryFile, BinaryFileReadsAsAbsent)
{
    // A fixed seed, so every run tests the same bytes.
    std::mt19937 random(7);
    std::string contents(1 << 20, '\0');
    for (char &c : contents)
        c = static_cast<char>(random());
    EXPECT_FALSE(readable(contents));
    // With a header, a key and an opening quote in front, the rubbish is met inside a value and
    // not at the first line.
    EXPECT_FALSE(readable(V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"" + contents.substr(0, 4096)));
}

// Each cut line is the last in the file. It must give no value, and it must not take away "a",
// which was read before it.
TEST_F(HostileRegistryFile, TruncatedValuesReadAsAbsentAndWhatCameBeforeStays)
{
    const std::string before = V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"kept\"\n";
    for (const char *cut : {"\"v\"=\"some tex", "\"v\"=", "\"v\"=dword:0000002", "\"v\"=dword:",
                                   "\"v\"=hex:01,02,\\\n", "\"v\"=hex:01,02,\\\n  03,0", "\"v\"=hex:01,02,",
                                   "\"v\"=hex(2", "\"v"}) {
        EXPECT_FALSE(readable(before + cut)) << cut;
        EXPECT_TRUE(readable(before + cut, "a")) << cut;
    }
    // A key line without its closing bracket names no key.
    EXPECT_FALSE(readable(V5 + "[HKEY_LOCAL_MACHINE\\K"));
}

TEST_F(HostileRegistryFile, EndlessContinuationReadsAsAbsent)
{
    std::string contents = V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"kept\"\n\"v\"=hex:";
    // The loop ends within the size limit: the last piece is added at MaxFileSize - 17 at most,
    // and its 13 bytes bring the text to MaxFileSize - 4. So "v" is missing because its value
    // never ends, and "a" can still be read.
    while (contents.size() < RegistryFile::MaxFileSize - 16)
        contents += "01,02,03,\\\n  ";
    EXPECT_FALSE(readable(contents));
    EXPECT_TRUE(readable(contents, "a"));
}

} // namespace
