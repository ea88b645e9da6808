// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The value lines of a registry export: "name"="text", dword:0000002a,
// hex:01,02, hex(N):... and "name"=-, read a character at a time.
#include "registry/registryvalue.h"

#include "registry/exportlines.h"
#include "text/characters.h"

namespace registry {
namespace {

constexpr int End = LineChars::End;

int hexDigit(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Takes `word` if the line goes on with it.
bool take(LineChars &chars, std::string_view word)
{
    for (const char c : word) {
        if (chars.peek() != static_cast<unsigned char>(c))
            return false;
        chars.get();
    }
    return true;
}

// Whether only blanks are left, and the line was not cut off.
bool atLineEnd(LineChars &chars)
{
    return skipBlanks(chars) == End && !chars.cut();
}

// A value's bytes as they are read: all of them counted, the first `keep`
// kept. A value longer than any caller's buffer costs no more than the buffer.
class Collected
{
public:
    Collected(std::uint32_t type, std::size_t keep)
        : m_keep(keep)
    {
        m_value.type = type;
    }
    void add(char c)
    {
        if (m_value.data.size() < m_keep)
            m_value.data += c;
        ++m_value.size;
    }
    RegistryValue take() { return std::move(m_value); }

private:
    std::size_t m_keep;
    RegistryValue m_value;
};

// Reads a quoted name, its opening quote taken, as far as it is `name` in
// any case: \" and \\ stand for " and \.
bool quotedNameIs(LineChars &chars, std::string_view name)
{
    for (std::size_t i = 0;; ++i) {
        int c = chars.get();
        if (c == End)
            return false;
        if (c == '"')
            return i == name.size();
        if (c == '\\' && (chars.peek() == '"' || chars.peek() == '\\'))
            c = chars.get();
        if (i >= name.size() || text::lowerAscii(static_cast<char>(c)) != text::lowerAscii(name[i]))
            return false;
    }
}

// "text", its opening quote taken: REG_SZ with its terminating zero. The first
// quote not escaped ends it, so a text cut off inside has no end.
std::optional<RegistryValue> readQuoted(LineChars &chars, std::size_t keep)
{
    Collected out(RegSz, keep);
    for (int c = chars.get(); c != '"'; c = chars.get()) {
        if (c == End)
            return std::nullopt;
        if (c == '\\' && (chars.peek() == '"' || chars.peek() == '\\'))
            c = chars.get();
        out.add(static_cast<char>(c));
    }
    if (!atLineEnd(chars))
        return std::nullopt;
    out.add('\0');
    return out.take();
}

// dword:xxxxxxxx, "dword:" taken: always eight digits, so that fewer means
// the line was cut off. Four bytes, least significant first.
std::optional<RegistryValue> readDword(LineChars &chars)
{
    std::uint32_t number = 0;
    for (int i = 0; i < 8; ++i) {
        const int digit = hexDigit(chars.get());
        if (digit < 0)
            return std::nullopt;
        number = number * 16 + static_cast<std::uint32_t>(digit);
    }
    if (!atLineEnd(chars))
        return std::nullopt;
    RegistryValue value{RegDword, std::string(4, '\0'), 4};
    for (std::size_t i = 0; i < 4; ++i)
        value.data[i] = static_cast<char>((number >> (8 * i)) & 0xFF);
    return value;
}

bool isTextType(std::uint32_t type)
{
    return type == RegSz || type == RegExpandSz || type == RegMultiSz;
}

// The type of hex:... (REG_BINARY) or hex(N):..., "hex" taken, up to the colon.
std::optional<std::uint32_t> readHexType(LineChars &chars)
{
    std::uint32_t type = RegBinary;
    if (take(chars, "(")) {
        type = 0;
        int digits = 0;
        for (int c = chars.get(); c != ')'; c = chars.get()) {
            const int digit = hexDigit(c);
            if (digit < 0 || ++digits > 8)
                return std::nullopt;
            type = type * 16 + static_cast<std::uint32_t>(digit);
        }
        if (digits == 0)
            return std::nullopt;
    }
    if (!take(chars, ":"))
        return std::nullopt;
    return type;
}

// The list "aa,bb,cc" of a hex value of `type`; an empty list is zero bytes.
// Bytes have two digits each, as the registry editor writes them, so that a
// list cut off inside a byte ("01,0") does not pass for a shorter one. Three
// more rules keep a list cut off between two bytes from passing for a
// shorter value: its line ends in a line end, as the editor ends every line;
// a continued line goes on; and a text (hex(1), hex(2), hex(7)) ends in its
// terminating zero, a zero unit in UTF-16.
std::optional<RegistryValue> readHexList(LineChars &chars, std::uint32_t type, bool unicodeFile, std::size_t keep)
{
    const bool text = isTextType(type);
    // The registry editor writes the texts of hex(N) values as they are
    // stored: UTF-16LE in version 5 files. A query in the 8-bit code page
    // converts them, as Windows' own does.
    const bool utf16 = unicodeFile && text;
    Collected out(type, keep);
    Utf16Decoder decoder;
    std::string decoded;
    std::size_t count = 0;
    int beforeLast = -1, last = -1;
    const auto add = [&](unsigned char byte) {
        ++count;
        beforeLast = last;
        last = byte;
        if (!utf16)
            return out.add(static_cast<char>(byte));
        decoded.clear();
        decoder.feed(byte, decoded);
        for (const char c : decoded)
            out.add(c);
    };
    while (skipBlanks(chars) != End) {
        const int high = hexDigit(chars.get());
        const int low = hexDigit(chars.get());
        if (high < 0 || low < 0)
            return std::nullopt;
        add(static_cast<unsigned char>(high * 16 + low));
        if (skipBlanks(chars) == End)
            break;
        if (chars.get() != ',' || skipBlanks(chars) == End)
            return std::nullopt;
    }
    if (chars.cut() || !chars.lineEnded())
        return std::nullopt;
    if (text && !(utf16 ? count % 2 == 0 && beforeLast == 0 && last == 0 : last == 0))
        return std::nullopt;
    if (utf16) {
        decoded.clear();
        decoder.finish(decoded);
        for (const char c : decoded)
            out.add(c);
    }
    return out.take();
}

// The data after "=": "text", dword:xxxxxxxx, hex:..., hex(N):..., or "-".
std::optional<ValueLine> readData(LineChars &chars, bool unicodeFile, std::size_t keep)
{
    std::optional<RegistryValue> value;
    if (take(chars, "-"))
        return atLineEnd(chars) ? std::optional(ValueLine{true, {}}) : std::nullopt;
    if (take(chars, "\""))
        value = readQuoted(chars, keep);
    else if (take(chars, "dword:"))
        value = readDword(chars);
    else if (take(chars, "hex")) {
        if (const auto type = readHexType(chars))
            value = readHexList(chars, *type, unicodeFile, keep);
    }
    if (!value)
        return std::nullopt;
    return ValueLine{false, std::move(*value)};
}

} // namespace

std::optional<ValueLine> readValueLine(LineChars &chars, std::string_view name, bool unicodeFile, std::size_t keep)
{
    if (take(chars, "@")) {
        if (!name.empty())
            return std::nullopt;
    } else if (!take(chars, "\"") || !quotedNameIs(chars, name)) {
        return std::nullopt;
    }
    if (skipBlanks(chars) != '=')
        return std::nullopt;
    chars.get();
    skipBlanks(chars);
    return readData(chars, unicodeFile, keep);
}

} // namespace registry
