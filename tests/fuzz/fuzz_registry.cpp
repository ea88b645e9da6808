// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What the registry editor writes, the registry layer reads back: a key, a
// value name and a text made from the fuzzer's bytes are written in an
// export form the reader takes (REGEDIT4, version 5 in UTF-8 and in
// UTF-16LE, and hex(1) with its terminating zero, wrapped as the editor
// wraps it), among keys that must not be mistaken for it, and looked up in
// other letter case. The reader must give back exactly that text, with its
// terminating zero; and GetKeyValue, through the registry layer, that text up
// to its first zero, or nothing when it takes more than 1024 bytes. The
// export cut off at any byte must read the value whole or not at all.
#include "about/keyvalue.h"
#include "registry/registrystore.h"
#include "registry/textencoding.h"
#include "text/characters.h"

#include "tests/registrytext.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

namespace {

// Printable ASCII; in a key, "/" becomes the separator between two names.
std::string printable(FuzzedDataProvider &data, bool key)
{
    std::string text = data.ConsumeRandomLengthString(64);
    for (char &c : text) {
        c = static_cast<char>(' ' + static_cast<unsigned char>(c) % 95);
        if (key && c == '\\')
            c = '_';
        if (key && c == '/')
            c = '\\';
    }
    // A key has no empty names: "a\\b", "\a" and "a\" are not keys.
    for (std::size_t i = 0; key && i < text.size(); ++i) {
        if (text[i] == '\\' && (i == 0 || i + 1 == text.size() || text[i - 1] == '\\'))
            text[i] = '_';
    }
    return text;
}

// Well-formed UTF-8 from the rest of the bytes: mostly ASCII (zeros and line
// ends included), any other character now and then.
std::string someText(FuzzedDataProvider &data)
{
    std::string out;
    while (data.remaining_bytes() > 0) {
        const auto b = data.ConsumeIntegral<std::uint8_t>();
        if (b < 0x80) {
            out += static_cast<char>(b);
            continue;
        }
        char32_t c = 0x80 + (((b & 0x7Fu) << 16) | data.ConsumeIntegral<std::uint16_t>()) % (0x110000 - 0x80);
        if (c >= 0xD800 && c <= 0xDFFF)
            c += 0x800;
        registry::appendUtf8(out, c);
    }
    return out;
}

// One input in 64 repeats its text to GetKeyValue's limit: 1022 to 1025
// bytes, cut between two characters, so 1023 to 1026 with the zero. Long
// texts stay cheap to write, and the many short inputs keep the run fast.
std::string stretched(std::string text, std::uint8_t stretch)
{
    if (stretch < 0xFC || text.empty())
        return text;
    const std::size_t length = 1022 + (stretch & 0x03);
    const std::string piece = text;
    while (text.size() < length)
        text += piece;
    std::size_t cut = length;
    while (cut > 0 && !text::startsCharacter(text[cut]))
        --cut;
    text.resize(cut);
    return text;
}

std::string otherCase(std::string text)
{
    for (char &c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// hex(1):xx,xx,... wrapped as the registry editor wraps it.
std::string hexList(const std::string &bytes)
{
    static const char Digits[] = "0123456789abcdef";
    std::string out(7 + bytes.size() * 8, '\0');
    char *at = out.data();
    for (const char c : std::string_view("hex(1):"))
        *at++ = c;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        *at++ = Digits[b >> 4];
        *at++ = Digits[b & 15];
        if (i + 1 == bytes.size())
            break;
        *at++ = ',';
        if (i % 25 == 24) {
            for (const char c : std::string_view("\\\r\n  "))
                *at++ = c;
        }
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
    return out;
}

// An export holding `line` as the one value of `key`; with `decoys`, among
// keys that must not be mistaken for it: one below it, the same under
// another root, and one whose name begins with its own, each holding a value
// of the same name.
std::string exportOf(std::string_view first, const std::string &key, const std::string &nameText, std::string_view line,
                     bool decoys)
{
    std::string out;
    out.reserve(160 + 4 * key.size() + 4 * nameText.size() + line.size());
    const auto decoy = [&] { out.append(nameText).append("=\"decoy\"\r\n"); };
    out.append(first).append("\r\n\r\n");
    if (decoys) {
        out.append("[HKEY_LOCAL_MACHINE\\").append(key).append(key.empty() ? "decoy]\r\n" : "\\decoy]\r\n");
        decoy();
        out.append("[HKEY_CURRENT_USER\\").append(key).append("]\r\n");
        decoy();
    }
    out.append(key.empty() ? "[HKEY_LOCAL_MACHINE" : "[HKEY_LOCAL_MACHINE\\").append(key).append("]\r\n");
    out.append(nameText).append("=").append(line).append("\r\n");
    if (decoys) {
        out.append("[HKEY_LOCAL_MACHINE\\").append(key).append("x]\r\n");
        decoy();
    }
    return out;
}

// The value in one of the forms the reader takes, as the fuzzer chooses:
// each input costs one parse, and a run covers every form, with and without
// keys around the value.
std::string exportIn(std::uint8_t form, const std::string &key, const std::string &name, const std::string &withZero)
{
    constexpr std::string_view Version5 = "Windows Registry Editor Version 5.00";
    const std::string nameText = name.empty() ? "@" : registrytext::quoted(name);
    const std::string_view value(withZero.data(), withZero.size() - 1);
    const bool decoys = (form & 4) != 0;
    // A text between quotes cannot hold a line end; hex(1) can.
    if (form % 4 == 0 || value.find('\n') != std::string::npos)
        return exportOf(Version5, key, nameText, hexList(registrytext::utf16le(withZero)), decoys);
    const std::string quoted = registrytext::quoted(value);
    switch (form % 4) {
    case 1:
        return exportOf("REGEDIT4", key, nameText, quoted, decoys);
    case 2:
        return exportOf(Version5, key, nameText, quoted, decoys);
    default:
        return registrytext::utf16File(exportOf(Version5, key, nameText, quoted, decoys));
    }
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const auto stretch = data.ConsumeIntegral<std::uint8_t>();
    const auto formChoice = data.ConsumeIntegral<std::uint8_t>();
    const auto cutChoice = data.ConsumeIntegral<std::uint16_t>();
    const std::string key = printable(data, true);
    const std::string name = printable(data, false);
    const std::string value = stretched(someText(data), stretch);
    const std::string lookedUpKey = otherCase(key);
    const std::string lookedUpName = otherCase(name);

    const std::string withZero = value + '\0';
    const std::string form = exportIn(formChoice, key, name, withZero);
    check(registry::hasExportedKey(form, lookedUpKey));
    const auto read = registry::readExportedValue(form, lookedUpKey, lookedUpName, SIZE_MAX);
    check(read && read->type == registry::RegSz && read->data == withZero && read->size == withZero.size());

    // Through the registry layer and GetKeyValue, whose rules do not depend
    // on the form.
    auto registry = registrytext::storeOf(form);
    std::string keyVal = "held before the call";
    const bool fits = value.size() + 1 <= about::ValueCapacity;
    check(about::GetKeyValue(registry, registry::HkeyLocalMachine, lookedUpKey, lookedUpName, keyVal) == fits);
    check(keyVal == (fits ? value.substr(0, value.find('\0')) : ""));
    check(registry.openKeyCount() == 0);

    // The same export cut off anywhere, as a file that was being written:
    // the value reads whole or not at all, never as a shorter one.
    const std::string cut = form.substr(0, cutChoice * form.size() / 0x10000);
    const auto readCut = registry::readExportedValue(cut, lookedUpKey, lookedUpName, SIZE_MAX);
    check(!readCut || (readCut->type == registry::RegSz && readCut->data == withZero));
    return 0;
}
