// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "registryfile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace platform {
namespace {

// Only A to Z change, whatever the locale. Bytes from 0x80 up pass through, so UTF-8 sequences
// stay whole. Names are stored and looked up through this same function, which is what makes
// matching ignore case.
std::string lowerAscii(std::string_view text)
{
    std::string out(text);
    for (char &c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string_view trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Expects a code point that is not a surrogate and not above 0x10FFFF; utf16ToUtf8 sees to both.
// The euro sign, U+20AC, takes the three-byte branch and becomes E2 82 AC.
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

// UTF-16LE bytes to UTF-8; a lone surrogate or odd last byte becomes U+FFFD.
std::string utf16ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) -> char32_t {
        return static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // A pair is tried only if all four of its bytes are there; otherwise the high half stays
        // alone and is replaced below.
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200,
                // which is 0x1F600. The extra step of two skips the low half, which would
                // otherwise be read again as a lone surrogate.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        appendUtf8(out, (c >= 0xD800 && c <= 0xDFFF) ? char32_t{0xFFFD} : c);
    }
    if (i < bytes.size())
        appendUtf8(out, 0xFFFD);
    return out;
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

// The length is checked first, so maxDigits must not exceed 8 or the 32-bit value could overflow.
// One wrong character, a sign or a blank included, rejects the whole text.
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
// list cut off inside a byte does not pass for a shorter one.
std::optional<std::string> parseHexList(std::string_view text)
{
    std::string bytes;
    text = trim(text);
    if (text.empty())
        return bytes;
    while (true) {
        const auto comma = text.find(',');
        // Without a comma the whole rest is the last item. After a trailing comma, as in "01,",
        // the next item is empty and fails the two-digit rule, so the entire list is rejected.
        const auto item = parseHexNumber(trim(text.substr(0, comma)), 2, 2);
        if (!item)
            return std::nullopt;
        bytes += static_cast<char>(*item);
        if (comma == std::string_view::npos)
            return bytes;
        text.remove_prefix(comma + 1);
    }
}

// A quoted text with \" and \\ escapes at the start of `text`; `text` is left
// at what follows the closing quote.
std::optional<std::string> takeQuoted(std::string_view &text)
{
    if (text.empty() || text.front() != '"')
        return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            text.remove_prefix(i + 1);
            return out;
        }
        // Only these two escapes drop their backslash: C:\\x becomes C:\x, while a backslash
        // before another character is kept. Skipping ahead here also stops an escaped quote from
        // ending the text.
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\'))
            ++i;
        out += text[i];
    }
    // No closing quote was found. The caller's view is still as it came in, because it is moved
    // only on success.
    return std::nullopt;
}

bool isStringType(std::uint32_t type)
{
    return type == RegSz || type == RegExpandSz || type == RegMultiSz;
}

// The data after "=": "text", dword:xxxxxxxx, hex:..., hex(N):...
std::optional<RegistryFileValue> parseData(std::string_view text, bool unicodeFile)
{
    text = trim(text);
    if (!text.empty() && text.front() == '"') {
        auto value = takeQuoted(text);
        // Nothing but blanks may follow the closing quote; other text there rejects the value.
        if (!value || !trim(text).empty())
            return std::nullopt;
        // The closing zero is part of the data and counts in the size a query reports: "ab" takes
        // three bytes.
        value->push_back('\0');
        return RegistryFileValue{RegSz, std::move(*value)};
    }
    if (text.starts_with("dword:")) {
        // Always eight digits: fewer means the line was cut off.
        const auto number = parseHexNumber(text.substr(6), 8, 8);
        if (!number)
            return std::nullopt;
        std::string bytes(4, '\0');
        // Lowest byte first, as the registry stores a dword: dword:00000010 becomes the bytes 10
        // 00 00 00.
        for (int i = 0; i < 4; ++i)
            bytes[static_cast<std::size_t>(i)] = static_cast<char>((*number >> (8 * i)) & 0xFF);
        return RegistryFileValue{RegDword, std::move(bytes)};
    }
    std::uint32_t type = RegBinary;
    if (text.starts_with("hex(")) {
        const auto close = text.find(')');
        // The type is itself hexadecimal: for hex(7) the bracket closes at position 5, and the one
        // character from position 4 gives 7. Plain hex keeps the binary type set above.
        const auto number = close == std::string_view::npos ? std::nullopt
                                                            : parseHexNumber(text.substr(4, close - 4), 1, 8);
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
    if (unicodeFile && isStringType(type))
        *bytes = utf16ToUtf8(*bytes);
    return RegistryFileValue{type, std::move(*bytes)};
}

// Turns the whole file into UTF-8 text.
std::string decode(std::string_view contents)
{
    // The mark itself is dropped in both cases, or it would stand before the header line and the
    // header would not match.
    if (contents.starts_with("\xFF\xFE"))
        return utf16ToUtf8(contents.substr(2));
    if (contents.starts_with("\xEF\xBB\xBF"))
        contents.remove_prefix(3);
    return std::string(contents);
}

// Lines with their backslash continuations joined.
std::vector<std::string> logicalLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string current;
    bool continuing = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        line = trim(line);
        // Asked only of a line that starts afresh, so a comment ending in a backslash does not
        // swallow the line after it.
        const bool header = !continuing && (line.starts_with('[') || line.starts_with(';'));
        if (!header && line.ends_with('\\')) {
            // Lines are trimmed before joining, so the indent of a continuation disappears:
            // "hex:01,\" followed by "  02" becomes "hex:01,02".
            current.append(line.substr(0, line.size() - 1));
            continuing = true;
            continue;
        }
        current.append(line);
        lines.push_back(std::move(current));
        current.clear();
        continuing = false;
    }
    // What is left in `current` was still continued where the file ends: it
    // was cut off, and is not read.
    return lines;
}

constexpr std::string_view LocalMachine = "hkey_local_machine";

} // namespace

// Works in passes: decode the bytes, join continued lines, check the header, then walk the rest
// with `current` pointing at the key that values go into. A line that does not parse is passed
// over without ending the walk.
RegistryFileKeys parseRegistryFile(std::string_view contents)
{
    RegistryFileKeys keys;
    const std::string text = decode(contents);
    const auto lines = logicalLines(text);

    auto line = lines.begin();
    while (line != lines.end() && trim(*line).empty())
        ++line;
    if (line == lines.end())
        return keys;
    const bool unicodeFile = *line == "Windows Registry Editor Version 5.00";
    if (!unicodeFile && *line != "REGEDIT4")
        return keys;

    RegistryFileKey *current = nullptr;
    for (++line; line != lines.end(); ++line) {
        std::string_view l = *line;
        if (l.empty() || l.front() == ';')
            continue;
        if (l.front() == '[') {
            // Cleared before the section is judged, so that the values under a skipped section are
            // dropped and do not land in the key before it.
            current = nullptr;
            if (!l.ends_with(']') || l.starts_with("[-"))
                continue;
            const std::string path = lowerAscii(l.substr(1, l.size() - 2));
            const std::string_view root = std::string_view(path).substr(0, path.find('\\'));
            if (root != LocalMachine)
                continue;
            // [HKEY_LOCAL_MACHINE\Hardware] is stored as "hardware", and the root alone as the
            // empty name.
            const std::string name = root.size() < path.size() ? path.substr(root.size() + 1) : "";
            // A section that appears twice goes on filling the same key.
            current = &keys[name];
            continue;
        }
        if (!current)
            continue;
        std::string valueName;
        // The at sign stands for the default value, whose name stays empty.
        if (l.front() == '@') {
            l.remove_prefix(1);
        } else {
            auto quoted = takeQuoted(l);
            if (!quoted)
                continue;
            valueName = lowerAscii(*quoted);
        }
        l = trim(l);
        if (l.empty() || l.front() != '=')
            continue;
        l.remove_prefix(1);
        // A bare minus as data removes a value read earlier in the file.
        if (trim(l) == "-") {
            current->erase(valueName);
            continue;
        }
        // Of a value given twice, the last one that parses is kept.
        if (auto value = parseData(l, unicodeFile))
            (*current)[valueName] = std::move(*value);
    }
    return keys;
}

RegistryFile::RegistryFile(std::filesystem::path file)
    : m_file(std::move(file))
{
}

long RegistryFile::openKey(RegistryHandle root, const std::string &name, std::uint32_t access,
                           RegistryHandle &key)
{
    // Set first, so that each refusal below leaves the caller with zero.
    key = 0;
    if (root != static_cast<RegistryHandle>(HkeyLocalMachine))
        return ErrorFileNotFound;
    // Asking for even one right outside KeyRead refuses the opening, before the file is touched.
    if (access & ~KeyRead)
        return ErrorAccessDenied;

    std::error_code error;
    const auto size = std::filesystem::file_size(m_file, error);
    if (error || size > MaxFileSize)
        return ErrorFileNotFound;
    std::ifstream in(m_file, std::ios::binary);
    std::string contents(static_cast<std::size_t>(size), '\0');
    in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Cut to what was really read: the file may have shrunk since its size was taken, and the
    // count is zero if it could not be opened.
    contents.resize(static_cast<std::size_t>(in.gcount()));

    auto keys = parseRegistryFile(contents);
    const std::string wanted = lowerAscii(name);
    auto found = keys.find(wanted);
    if (found == keys.end()) {
        // A key exists when a key below it does, even if the file never
        // names it on a line of its own.
        const std::string prefix = wanted + '\\';
        // The map is sorted, so if a key starts with the prefix, the first one not less than it
        // does. With only "hardware\cpu" in the file, "hardware" is found this way; the backslash
        // in the prefix keeps "hardware2" from counting.
        const auto below = keys.lower_bound(prefix);
        // The empty name is the root itself, which opens even when the file holds no keys.
        if (!wanted.empty() && (below == keys.end() || !below->first.starts_with(prefix)))
            return ErrorFileNotFound;
        m_open.emplace(m_nextHandle, std::make_shared<const RegistryFileKey>());
    } else {
        // The handle owns the values as they were at this reading; a later change to the file
        // shows only when the key is opened again.
        m_open.emplace(m_nextHandle, std::make_shared<const RegistryFileKey>(std::move(found->second)));
    }
    key = m_nextHandle;
    // Handles run 0x100, 0x104 and so on, so the number of a key just closed is not given to the
    // next one opened.
    m_nextHandle += 4;
    return ErrorSuccess;
}

long RegistryFile::queryValue(RegistryHandle key, const std::string &valueName,
                              std::uint32_t &type, unsigned char *data, std::uint32_t &size)
{
    const auto open = m_open.find(key);
    if (open == m_open.end())
        return ErrorInvalidHandle;
    const auto value = open->second->find(lowerAscii(valueName));
    if (value == open->second->end())
        return ErrorFileNotFound;

    type = value->second.type;
    const auto needed = static_cast<std::uint32_t>(value->second.data.size());
    // With null `data` the caller is asking only for type and size. With a buffer too small,
    // nothing is copied and `size` says how much is needed: three bytes of data and room for two
    // give ErrorMoreData and a size of 3.
    if (data && needed > size) {
        size = needed;
        return ErrorMoreData;
    }
    if (data && needed > 0)
        std::memcpy(data, value->second.data.data(), needed);
    size = needed;
    return ErrorSuccess;
}

long RegistryFile::closeKey(RegistryHandle key)
{
    // Erasing tells whether the handle was open, so closing it a second time gives
    // ErrorInvalidHandle.
    return m_open.erase(key) ? ErrorSuccess : ErrorInvalidHandle;
}

} // namespace platform
