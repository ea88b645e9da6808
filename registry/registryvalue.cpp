// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The value lines of a registry export: "name"="text", dword:0000002a,
// hex:01,02 and hex(N):..., and the UTF-16 their texts may come in.
#include "registry/registryvalue.h"

#include "registry/registryexport_internal.h"

namespace registry {
namespace {

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::uint32_t> parseHexNumber(std::string_view text, std::size_t minDigits, std::size_t maxDigits)
{
    if (text.size() < minDigits || text.size() > maxDigits)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : text) {
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return value;
}

// "aa,bb,cc": the bytes of a hex(...) value; an empty list is zero bytes.
// Bytes have two digits each, as the registry editor writes them, so that a
// list cut off inside a byte ("01,0") does not pass for a shorter one.
std::optional<std::string> parseHexList(std::string_view text)
{
    const auto skipBlanks = [&] {
        while (!text.empty() && isBlank(text[0]))
            text.remove_prefix(1);
    };
    std::string bytes;
    bytes.reserve(text.size() / 3 + 1);
    skipBlanks();
    while (!text.empty()) {
        const int high = hexDigit(text[0]);
        const int low = text.size() > 1 ? hexDigit(text[1]) : -1;
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        text.remove_prefix(2);
        skipBlanks();
        if (text.empty())
            break;
        if (text.front() != ',')
            return std::nullopt;
        text.remove_prefix(1);
        skipBlanks();
        if (text.empty())
            return std::nullopt;
    }
    return bytes;
}

// A quoted text with \" and \\ escapes at the start of `text`; `text` is left
// at what follows the closing quote.
std::optional<std::string> takeQuoted(std::string_view &text)
{
    if (text.empty() || text.front() != '"')
        return std::nullopt;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            text.remove_prefix(i + 1);
            return out;
        }
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\'))
            ++i;
        out += text[i];
    }
    return std::nullopt;
}

bool isTextType(std::uint32_t type)
{
    return type == RegSz || type == RegExpandSz || type == RegMultiSz;
}

// hex:... (REG_BINARY) or hex(N):... (type N).
std::optional<RegistryValue> parseHexData(std::string_view text, bool unicodeFile)
{
    std::uint32_t type = RegBinary;
    if (text.starts_with("hex(")) {
        const auto close = text.find(')');
        const auto number =
            close == std::string_view::npos ? std::nullopt : parseHexNumber(text.substr(4, close - 4), 1, 8);
        if (!number)
            return std::nullopt;
        type = *number;
        text.remove_prefix(close + 1);
    } else if (text.starts_with("hex")) {
        text.remove_prefix(3);
    } else {
        return std::nullopt;
    }
    if (text.empty() || text.front() != ':')
        return std::nullopt;
    auto bytes = parseHexList(text.substr(1));
    if (!bytes)
        return std::nullopt;
    // The registry editor writes the texts of hex(N) values as they are
    // stored: UTF-16LE in version 5 files. A query in the 8-bit code page
    // converts them, as Windows' own does.
    if (!unicodeFile || !isTextType(type))
        return RegistryValue{type, std::move(*bytes)};
    std::string text8;
    appendUtf16AsUtf8(text8, *bytes);
    return RegistryValue{type, std::move(text8)};
}

// The data after "=": "text", dword:xxxxxxxx, hex:..., hex(N):...
std::optional<RegistryValue> parseData(std::string_view text, bool unicodeFile)
{
    text = trimBlanks(text);
    if (text.starts_with('"')) {
        auto value = takeQuoted(text);
        if (!value || !trimBlanks(text).empty())
            return std::nullopt;
        value->push_back('\0');
        return RegistryValue{RegSz, std::move(*value)};
    }
    if (text.starts_with("dword:")) {
        // Always eight digits: fewer means the line was cut off.
        const auto number = parseHexNumber(text.substr(6), 8, 8);
        if (!number)
            return std::nullopt;
        std::string bytes(4, '\0');
        for (std::size_t i = 0; i < 4; ++i)
            bytes[i] = static_cast<char>((*number >> (8 * i)) & 0xFF);
        return RegistryValue{RegDword, std::move(bytes)};
    }
    return parseHexData(text, unicodeFile);
}

} // namespace

void appendUtf16AsUtf8(std::string &out, std::string_view bytes)
{
    const auto unit = [&](std::size_t i) -> char32_t {
        return static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    };
    out.reserve(out.size() + bytes.size() / 2 * 3 + 3);
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        appendUtf8(out, (c >= 0xD800 && c <= 0xDFFF) ? char32_t{0xFFFD} : c);
    }
    if (i < bytes.size())
        appendUtf8(out, 0xFFFD);
}

std::optional<std::pair<std::string, RegistryValue>> parseValueLine(std::string_view line, bool unicodeFile)
{
    std::string name;
    if (line.starts_with('@')) {
        line.remove_prefix(1);
    } else {
        auto quoted = takeQuoted(line);
        if (!quoted)
            return std::nullopt;
        name = lowerAscii(*quoted);
    }
    line = trimBlanks(line);
    if (!line.starts_with('='))
        return std::nullopt;
    auto value = parseData(line.substr(1), unicodeFile);
    if (!value)
        return std::nullopt;
    return std::pair{std::move(name), std::move(*value)};
}

} // namespace registry
