// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "about/keyvalue.h"
#include "registry/registryexport.h"

#include "tests/registrynames.h"
#include "tests/registrytext.h"
#include "tests/ruletable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <tuple>

namespace {

using tests::PrintTo;

using namespace registry;

// Checks readExportedValue and hasExportedKey, which take an export's whole text and a key name
// without its root and answer from the text alone, with no handles in between. The Parses table
// pins single rules of the format: encodings, cut-off values and deletion lines. The tests after
// it cover when a key counts as present, what a broken last line does to the values before it, and
// how a limit on the kept bytes goes together with the true size. Most inputs are a header, V5 or
// REGEDIT4, followed by a few lines, and the header matters because it decides how hex text is
// decoded.
struct ParseCase {
    const char *rule;
    std::string file;
    std::string key;   // as looked up
    std::string value; // as looked up
    bool present;
    // The defaults serve the rows with present false, whose type and data are not compared.
    std::uint32_t type = RegSz;
    std::string data = {};
};

// A std::string, so that rows can join literals to it with +, and defined before Parses because
// the rows are built from it during initialisation. Its size also goes into the row that cuts a
// UTF-16 file in the middle of a character.
const std::string V5 = "Windows Registry Editor Version 5.00\r\n\r\n";

// In a version 5 file, hex(1):2f,00,70,00,00,00 is three units and reads as "/p" and a zero, three
// bytes. Without its last byte it still ends in a zero byte but not in a zero unit, so it is
// unreadable. A zero alone does not prove a hex list whole, as hex(7):61,00 shows, hence the rows
// on the missing line end. The row cut inside its closing quote keeps 2 bytes of byte-order mark,
// the header and 31 characters at two bytes each, and one byte of the quote.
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
    {"UTF-16LE: a lone high surrogate at the end of the file is not dropped",
     registrytext::utf16File(V5 + "[HKEY_LOCAL_MACHINE\\K]\r\n\"a\"=\"b\"") + std::string("\x00\xD8", 2), "K", "a",
     false},

    // A file cut off must not read as a shorter value.
    {"hex(1) with its terminating zero", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"v\"=hex(1):2f,70,00\n", "K", "v", true,
     RegSz, std::string("/p\0", 3)},
    {"hex(1) of a version 5 file ends in a zero unit", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=hex(1):2f,00,70,00,00,00\n",
     "K", "v", true, RegSz, std::string("/p\0", 3)},
    {"hex(1) cut after a byte: no terminating zero, unreadable",
     "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"v\"=hex(1):2f,70,72,6f,62,65\n", "K", "v", false},
    {"hex(1) of a version 5 file cut after a character: unreadable",
     V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=hex(1):2f,00,70,00\n", "K", "v", false},
    {"hex(1) of a version 5 file cut inside a character: unreadable",
     V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=hex(1):2f,00,00\n", "K", "v", false},
    {"hex(1) of a version 5 file ending in a zero byte, not a zero unit: unreadable",
     V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=hex(1):2f,00,70,00,00\n", "K", "v", false},
    {"hex(2) without its terminating zero: unreadable", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=hex(2):25,00,41,00\n", "K",
     "v", false},
    {"hex(7) without its terminating zero: unreadable", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"v\"=hex(7):61,00,62\n",
     "K", "v", false},
    {"an empty hex(1) has no terminating zero: unreadable", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=hex(1):\n", "K", "v",
     false},
    {"hex(1) at the end of the file without a line end: cut, unreadable",
     "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"v\"=hex(1):2f,70,00", "K", "v", false},
    {"hex(7) cut after a zero inside it: the missing line end tells",
     "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"v\"=hex(7):61,00", "K", "v", false},
    {"binary at the end of the file without a line end: cut, unreadable",
     V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=hex:01,02", "K", "v", false},
    {"binary continued, cut after a whole continuation line",
     V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=hex:01,02,\\\n  03,04", "K", "v", false},
    {"hex(1) in UTF-16 cut after a character of its last line",
     registrytext::utf16File(V5 + "[HKEY_LOCAL_MACHINE\\K]\r\n\"v\"=hex(1):2f,00,70,00,00,00"), "K", "v", false},
    {"hex(1) in UTF-16 with its line end",
     registrytext::utf16File(V5 + "[HKEY_LOCAL_MACHINE\\K]\r\n\"v\"=hex(1):2f,00,70,00,00,00\r\n"), "K", "v", true,
     RegSz, std::string("/p\0", 3)},
    {"a quoted text at the end of the file without a line end is whole",
     "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"/usr/bin/x\"", "K", "v", true, RegSz, std::string("/usr/bin/x\0", 11)},
    {"a quoted text cut inside: unreadable", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"/usr/bin/x", "K", "v", false},
    {"a quoted text cut after an escaped quote: unreadable",
     "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"/usr/bin/x\\\"", "K", "v", false},
    {"a quoted text in UTF-16 cut inside its closing quote: unreadable",
     registrytext::utf16File(V5 + "[HKEY_LOCAL_MACHINE\\K]\r\n\"v\"=\"/x\"").substr(0, 2 + 2 * (V5.size() + 31) + 1),
     "K", "v", false},
    {"a dword cut inside: unreadable", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"v\"=dword:0000002", "K", "v", false},
    {"a dword at the end of the file without a line end is whole",
     "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"v\"=dword:0000002a", "K", "v", true, RegDword, std::string("\x2a\0\0\0", 4)},
    {"a continued line cut where it goes on: unreadable",
     "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"v\"=hex(1):2f,70,00,\\\n", "K", "v", false},
    {"a continued text cut after a whole line: no terminating zero",
     "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"v\"=hex(1):2f,70,\\\n  72\n", "K", "v", false},

    // Deletion lines, applied in file order as an import applies them.
    {"\"name\"=- deletes the value", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"x\"\n\"V\"=-\n", "K", "v", false},
    {"a value written again after its deletion", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"x\"\n\"v\"=-\n\"v\"=\"y\"\n",
     "K", "v", true, RegSz, std::string("y\0", 2)},
    {"@=- deletes the default value", V5 + "[HKEY_LOCAL_MACHINE\\K]\n@=\"x\"\n@=-\n", "K", "", false},
    {"a deletion in another key deletes nothing here",
     V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"x\"\n[HKEY_LOCAL_MACHINE\\L]\n\"v\"=-\n", "K", "v", true, RegSz,
     std::string("x\0", 2)},
    {"a deletion of another value deletes nothing here", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"x\"\n\"w\"=-\n", "K",
     "v", true, RegSz, std::string("x\0", 2)},
    {"a malformed deletion is skipped", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"x\"\n\"v\"=-1\n", "K", "v", true, RegSz,
     std::string("x\0", 2)},
    {"[-key] deletes the key's values", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"x\"\n[-HKEY_LOCAL_MACHINE\\k]\n", "K",
     "v", false},
    {"[-key] deletes the keys below it", V5 + "[HKEY_LOCAL_MACHINE\\K\\S]\n\"v\"=\"x\"\n[-HKEY_LOCAL_MACHINE\\K]\n",
     "K\\S", "v", false},
    {"a key named again after its deletion holds only what follows",
     V5
         + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"x\"\n\"w\"=\"old\"\n[-HKEY_LOCAL_MACHINE\\K]\n[HKEY_LOCAL_MACHINE\\K]\n"
           "\"v\"=\"y\"\n",
     "K", "v", true, RegSz, std::string("y\0", 2)},
    {"... and a value not written again stays deleted",
     V5
         + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"x\"\n\"w\"=\"old\"\n[-HKEY_LOCAL_MACHINE\\K]\n[HKEY_LOCAL_MACHINE\\K]\n"
           "\"v\"=\"y\"\n",
     "K", "w", false},
    {"deleting a key below leaves the key's values",
     V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"x\"\n[-HKEY_LOCAL_MACHINE\\K\\S]\n", "K", "v", true, RegSz,
     std::string("x\0", 2)},
    {"deleting a key whose name begins the same leaves the key",
     V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"x\"\n[-HKEY_LOCAL_MACHINE\\K2]\n", "K", "v", true, RegSz,
     std::string("x\0", 2)},
    {"the root cannot be deleted", V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"x\"\n[-HKEY_LOCAL_MACHINE]\n", "K", "v", true,
     RegSz, std::string("x\0", 2)},
    {"a deleted key's values written after the deletion header belong to no key",
     V5 + "[-HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"x\"\n", "K", "v", false},
    {"deletion lines in UTF-16",
     registrytext::utf16File(V5 + "[HKEY_LOCAL_MACHINE\\K]\r\n\"v\"=\"x\"\r\n[-HKEY_LOCAL_MACHINE\\K]\r\n"), "K", "v",
     false},
};

class ParseTable : public testing::TestWithParam<ParseCase>
{};

// One lookup per row, with the names spelled as a caller would spell them; the rows on letter case
// depend on that.
TEST_P(ParseTable, ReadsWhatTheRegistryEditorWrites)
{
    const auto &c = GetParam();
    // SIZE_MAX sets no limit that matters here, so data holds the whole value and must agree with
    // size.
    const auto value = readExportedValue(c.file, c.key, c.value, SIZE_MAX);
    // Stops a row whose value is present against expectation. Rows that expect nothing end here,
    // as there is no value to look into.
    ASSERT_EQ(value.has_value(), c.present) << c.rule;
    if (value) {
        EXPECT_EQ(value->type, c.type) << c.rule;
        EXPECT_EQ(value->data, c.data) << c.rule;
        // The size counts bytes as returned, with the terminating zero: the text "d" has size 2.
        EXPECT_EQ(value->size, c.data.size()) << c.rule;
    }
}

// GoogleTest needs the names made by the last argument to be unique within the suite and free of
// spaces and punctuation, so a row's rule cannot serve as a test name unchanged.
INSTANTIATE_TEST_SUITE_P(Rules, ParseTable, testing::ValuesIn(Parses), tests::ruleName<ParseCase>);

// A row for hasExportedKey. The key is held as a std::string because one row builds its key by
// joining two parts.
struct KeyExistsCase {
    const char *rule;
    std::string key;
    bool exists;
};

// Keys above a named one exist although the file has no line for them. The match has to end at a
// whole name: "SOFTWARE\\Micro" begins the same as a key that exists, but is none itself.
TEST(ReadExportedKey, AKeyExistsWhenItOrAKeyBelowItIsNamed)
{
    const std::string file = V5 + registrynames::section(registrynames::PathKey);
    for (const auto &[rule, key, exists] : {
             // The type is written out in each row because the loop runs over a braced list, whose
             // element type can only be deduced when all elements have the same one.
             KeyExistsCase{"the key named", registrynames::PathKey, true},
             KeyExistsCase{"a key above it", "software\\MICROSOFT", true},
             KeyExistsCase{"the root", "", true},
             KeyExistsCase{"a key below it", registrynames::PathKey + "\\Sub", false},
             KeyExistsCase{"a key whose name begins the same", "SOFTWARE\\Micro", false},
             KeyExistsCase{"another key", "SYSTEM", false},
         }) {
        EXPECT_EQ(hasExportedKey(file, key), exists) << rule;
    }
    // The root does not depend on the text at all: even without an export header, the empty key
    // name is found.
    EXPECT_TRUE(hasExportedKey("not an export", "")) << "the root is always there";
}

// Deletions count in file order, so the same two lines give opposite answers when swapped. Naming
// a key below a deleted one brings the deleted key back, since a key exists when something under
// it does. Deleting a key below, or a key of another root, leaves this one alone.
TEST(ReadExportedKey, ADeletedKeyIsNotThereUntilItIsNamedAgain)
{
    // Both strings are complete lines with their line end, so the rows can put them before or
    // after a deletion as they need.
    const std::string key = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tools\\MSINFO]\n";
    const std::string sub = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tools\\MSINFO\\Sub]\n";
    for (const auto &[rule, file, exists] : {
             // std::tuple deduces a plain pointer for each rule, whatever the length of its
             // literal. That gives all rows one type, which the braced list requires.
             std::tuple{"deleted", V5 + key + "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Tools\\MSINFO]\n", false},
             std::tuple{"a key above it deleted", V5 + key + "[-hkey_local_machine\\software]\n", false},
             std::tuple{"named again after", V5 + "[-HKEY_LOCAL_MACHINE\\SOFTWARE]\n" + key, true},
             std::tuple{"a key below it named again after", V5 + key + "[-HKEY_LOCAL_MACHINE\\SOFTWARE]\n" + sub, true},
             std::tuple{"a key below it deleted", V5 + sub + "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Tools\\MSINFO\\Sub]\n",
                        true},
             std::tuple{"another root's key deleted", V5 + key + "[-HKEY_CURRENT_USER\\SOFTWARE]\n", true},
         }) {
        EXPECT_EQ(hasExportedKey(file, "SOFTWARE\\Tools\\MSINFO"), exists) << rule;
    }
    // Here the only key the file speaks of is one it deletes, and still the root is there.
    EXPECT_TRUE(hasExportedKey(V5 + "[-HKEY_LOCAL_MACHINE\\K]\n", "")) << "the root is always there";
}

// Broken files read as absent where they are broken, and what came before stays.
TEST(ReadExportedKey, TruncatedValuesReadAsAbsentAndWhatCameBeforeStays)
{
    // "v" has a whole value before the cut line. That lets the test tell a cut line that is
    // ignored, where "earlier" stays, from one that stores a shortened value or wipes the old one.
    const std::string before = V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"kept\"\n\"v\"=\"earlier\"\n";
    // Some of these look complete: hex(1):2f,00,70,00,00,00 even has its terminating zero. Without
    // a line end, though, more bytes could have followed, so it must not replace the earlier
    // value.
    for (const char *cut :
         {"\"v\"=\"some tex", "\"v\"=", "\"v\"=dword:0000002", "\"v\"=dword:", "\"v\"=hex:01,02,\\\n",
          "\"v\"=hex:01,02,\\\n  03,0", "\"v\"=hex:01,02,", "\"v\"=hex(2", "\"v", "\"v\"=hex(1):2f,00,70,00",
          "\"v\"=hex(1):2f,00,70,00,00,00", "\"v\"=hex:01,02", "\"v\"=-"}) {
        // The key line was whole, so the key exists whatever became of the line after it.
        ASSERT_TRUE(hasExportedKey(before + cut, "K")) << cut;
        const auto v = readExportedValue(before + cut, "K", "v", SIZE_MAX);
        // The one entry that takes effect without a line end. It leaves no value to compare, so
        // the loop goes on to the next entry.
        if (std::string_view(cut) == "\"v\"=-") {
            EXPECT_FALSE(v) << "a whole deletion line deletes, even at the end of the file";
            continue;
        }
        // Either the earlier value or nothing, never a value made from the cut line.
        ASSERT_TRUE(v) << cut;
        // Eight bytes: the seven letters and the zero.
        EXPECT_EQ(v->data, std::string("earlier\0", 8)) << cut;
        EXPECT_TRUE(readExportedValue(before + cut, "K", "a", SIZE_MAX)) << cut;
    }
    // Without its closing bracket the line names no key, even though all of the name is there.
    EXPECT_FALSE(hasExportedKey(V5 + "[HKEY_LOCAL_MACHINE\\K", "K"));
}

TEST(ReadExportedKey, BinaryFileReadsAsAbsent)
{
    // The seed is fixed, so a failure can be repeated with the same bytes.
    std::mt19937 random(7);
    std::string contents(1 << 20, '\0');
    for (char &c : contents)
        c = static_cast<char>(random());
    // The random text does not start with an export header, so nothing in it counts as a key.
    EXPECT_FALSE(hasExportedKey(contents, "K"));
    // Here the header, the key and the opening quote are good, and the random bytes have to be
    // dealt with as the text of a value.
    EXPECT_FALSE(
        readExportedValue(V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"" + contents.substr(0, 4096), "K", "v", SIZE_MAX));
}

// Every line of "v" ends by announcing another, up to the end of the text. The value is never
// finished and so is not there, while "a" on the line before it stays readable.
TEST(ReadExportedKey, EndlessContinuationReadsAsAbsent)
{
    std::string contents = V5 + "[HKEY_LOCAL_MACHINE\\K]\n\"a\"=\"kept\"\n\"v\"=hex:";
    // The text grows to at least 16 MiB in pieces of 13 bytes, which makes well over a million
    // continuation lines to join. A reader whose work grew faster than the text would show it
    // here.
    while (contents.size() < (16 << 20))
        contents += "01,02,03,\\\n  ";
    // With SIZE_MAX as the limit, the value cannot be missing for being too long.
    EXPECT_FALSE(readExportedValue(contents, "K", "v", SIZE_MAX));
    EXPECT_TRUE(readExportedValue(contents, "K", "a", SIZE_MAX));
}

// GetKeyValue's buffer holds 1024 bytes: the reader keeps no more than the
// caller can take, and tells the value's whole size, so that a value too
// long for the buffer reads as too long, and never as a shorter one.
struct LongCase {
    // Shown with each failed check, since these rows run in one loop and not as tests of their
    // own.
    const char *rule;
    std::string file;
    // Counted in UTF-8 with the terminating zero, whatever the encoding of the file, and not
    // reduced by the caller's limit.
    std::size_t size;  // the value's whole size
    std::string start; // what the kept bytes begin with
};

// The result is piece.size() * times bytes long, and empty when times is 0. The space is reserved
// at once because the largest text here is 786432 bytes.
std::string repeated(std::string_view piece, std::size_t times)
{
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Writes the bytes as one unbroken list, "/p" as 2f,70, without the line wrapping an editor would
// add. It adds no terminating zero, so a caller that wants a readable hex(1) has to put the zero
// into the bytes.
std::string hexOf(std::string_view bytes)
{
    static const char Digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        // The comma goes in front of every byte but the first, so the list does not end in one.
        if (!out.empty())
            out += ',';
        // Through unsigned char, because plain char may be signed: 0xE4 would then be negative and
        // index outside Digits.
        out += Digits[static_cast<unsigned char>(c) >> 4];
        out += Digits[static_cast<unsigned char>(c) & 15];
    }
    return out;
}

// The rows come in pairs on either side of the limit. A value of exactly 1024 bytes is kept whole
// with its zero; at 1025 the first 1024 bytes are kept, the zero is lost, and only size tells that
// something is missing.
TEST(ReadExportedValue, KeepsNoMoreThanTheCallerTakesAndTellsTheWholeSize)
{
    // Holds no header, so each row can put REGEDIT4 or V5 in front and its own value behind.
    const std::string key = "[HKEY_LOCAL_MACHINE\\K]\r\n\"v\"=";
    const std::string cjk = "\xE4\xB8\xAD"; // U+4E2D, three bytes in UTF-8, one unit in UTF-16
    // 262144 characters of three bytes each. 1024 bytes of it are 341 whole characters and the
    // first byte of the next, so the limit is expected to cut by bytes, even inside a character.
    const std::string huge = repeated(cjk, 1 << 18);
    // The CJK rows tell UTF-8 size from file size: 341 characters and the zero are 684 bytes in
    // UTF-16, but 341 * 3 + 1 = 1024 once converted. One more "a" makes 1025. The two zero bytes
    // joined on before hexOf are the zero unit that a version 5 hex(1) needs to be readable at
    // all.
    const LongCase cases[] = {
        {"1023 characters and the zero: 1024 bytes, whole",
         "REGEDIT4\r\n" + key + "\"" + std::string(1023, 'a') + "\"\r\n", 1024, std::string(1023, 'a') + '\0'},
        {"1024 characters and the zero: 1025 bytes, too long",
         "REGEDIT4\r\n" + key + "\"" + std::string(1024, 'a') + "\"\r\n", 1025, std::string(1024, 'a')},
        {"UTF-16 hex(1): 341 CJK characters and the zero are 1024 bytes in UTF-8",
         V5 + key + "hex(1):" + hexOf(registrytext::utf16le(repeated(cjk, 341)) + std::string(2, '\0')) + "\r\n", 1024,
         repeated(cjk, 341) + '\0'},
        {"UTF-16 hex(1): one more byte than the buffer",
         V5 + key + "hex(1):" + hexOf(registrytext::utf16le(repeated(cjk, 341) + "a") + std::string(2, '\0')) + "\r\n",
         1025, repeated(cjk, 341) + "a"},
        {"a huge text in a UTF-16 file", registrytext::utf16File(V5 + key + "\"" + huge + "\"\r\n"), huge.size() + 1,
         huge.substr(0, 1024)},
        {"a huge text in a UTF-8 file", V5 + key + "\"" + huge + "\"\r\n", huge.size() + 1, huge.substr(0, 1024)},
    };
    for (const auto &c : cases) {
        // The limit is the one GetKeyValue works with, so the kept bytes are those its buffer
        // could take.
        const auto value = readExportedValue(c.file, "K", "v", about::ValueCapacity);
        ASSERT_TRUE(value) << c.rule;
        EXPECT_EQ(value->type, RegSz) << c.rule;
        // Has to be exact even for the huge rows, where the reader keeps a small part of the
        // value.
        EXPECT_EQ(value->size, c.size) << c.rule;
        // Every start above is 1024 bytes long, for the whole values and the cut ones alike. The
        // data alone therefore cannot show which of them were cut.
        EXPECT_EQ(value->data, c.start.substr(0, about::ValueCapacity)) << c.rule;
    }
}

// A huge value that turns out not to parse is not there, as a short one.
TEST(ReadExportedValue, AHugeValueThatDoesNotParseIsNotThere)
{
    // The earlier value is what a later line that does not parse must leave in place.
    const std::string earlier = "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"earlier\"\n";
    const std::string huge(1 << 20, 'x');
    // In each line the fault shows only far beyond the kept bytes: text after the closing quote,
    // no closing quote, a hex(1) that does not end in a zero, and a last item that is not hex. A
    // reader that stopped checking once it had its 1024 bytes would accept all four.
    for (const std::string &line : {"\"v\"=\"" + huge + "\"junk\n", "\"v\"=\"" + huge + "\n",
                                    "\"v\"=hex(1):" + hexOf(huge) + "\n", "\"v\"=hex:" + hexOf(huge) + ",zz\n"}) {
        const auto value = readExportedValue(earlier + line, "K", "v", about::ValueCapacity);
        ASSERT_TRUE(value);
        // The earlier value with its zero comes back, and not the first 1024 bytes of the huge
        // one.
        EXPECT_EQ(value->data, std::string("earlier\0", 8));
    }
}

} // namespace
