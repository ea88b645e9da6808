// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The lines of a registry export and its key headers, read in one pass.
#include "registry/registryexport.h"

#include "registry/registryexport_internal.h"
#include "registry/registryvalue.h"

#include <algorithm>

namespace registry {
namespace {

constexpr std::string_view LocalMachine = "HKEY_LOCAL_MACHINE";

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

// The text of a key line, or of the file's first line: the bytes themselves
// in UTF-8, or the first `cap` bytes decoded from UTF-16 and then the line's
// last character, which is all a header's test needs of a longer line.
std::string_view lineText(ExportFile &file, const PhysicalLine &line, std::size_t cap, std::string &buffer)
{
    if (!file.utf16())
        return line.bytes;
    buffer.clear();
    LineChars chars(file, line);
    for (int c; buffer.size() < cap && (c = chars.get()) != LineChars::End;)
        buffer += static_cast<char>(c);
    if (chars.peek() != LineChars::End)
        buffer += file.last(line.bytes);
    chars.skipRest();
    return buffer;
}

// Reads the first line that is not blank; true when it is the header of an
// export, with `unicode` telling which.
bool readVersion(ExportFile &file, bool &unicode)
{
    constexpr std::string_view Version5 = "Windows Registry Editor Version 5.00";
    PhysicalLine line;
    while (file.nextNotBlank(line)) {
        LineChars chars(file, line);
        std::string text;
        for (int c; text.size() <= Version5.size() && (c = chars.get()) != LineChars::End;)
            text += static_cast<char>(c);
        chars.skipRest();
        if (text.empty())
            continue;
        unicode = text == Version5;
        return unicode || text == "REGEDIT4";
    }
    return false;
}

// One pass over the export for the key `key` and, when `valueName` is given,
// that value of it.
struct Lookup {
    bool keyExists = false;
    std::optional<RegistryValue> value;
};

Lookup lookUp(std::string_view contents, std::string_view key, const std::string_view *valueName, std::size_t keep)
{
    // The root always exists, whatever the file holds.
    Lookup found{key.empty(), std::nullopt};
    ExportFile file(contents);
    bool unicode = false;
    if (!readVersion(file, unicode))
        return found;

    // A header longer than this cannot name the key or a key above it; what
    // it begins with still tells whether it names a key below.
    const std::size_t headerCap = key.size() + LocalMachine.size() + 8;
    std::string buffer;
    bool inKey = false;
    PhysicalLine line;
    while (file.nextNotBlank(line)) {
        if (line.bytes.empty())
            continue;
        const char first = file.first(line.bytes);
        if (first == '[') {
            const auto header = parseKeyHeader(lineText(file, line, headerCap, buffer));
            if (header && header->deletion) {
                // A deleted key takes its values and the keys below it
                // along; the root itself cannot be deleted.
                inKey = false;
                if (!header->path.empty() && (equalIgnoringCase(header->path, key) || isBelow(key, header->path))) {
                    found.keyExists = key.empty();
                    found.value.reset();
                }
            } else {
                inKey = header && equalIgnoringCase(header->path, key);
                found.keyExists = found.keyExists || inKey || (header && isBelow(header->path, key));
            }
            continue;
        }
        if (first == ';' || ((!inKey || !valueName) && file.last(line.bytes) != '\\'))
            continue;
        LineChars chars(file, line);
        if (inKey && valueName) {
            if (auto read = readValueLine(chars, *valueName, unicode, keep)) {
                if (read->deletion)
                    found.value.reset();
                else
                    found.value = std::move(read->value);
            }
        }
        chars.skipRest();
    }
    return found;
}

} // namespace

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAsciiChar(x) == lowerAsciiChar(y); });
}

bool isBelow(std::string_view name, std::string_view parent)
{
    return !parent.empty() && name.size() > parent.size() && name[parent.size()] == '\\'
        && equalIgnoringCase(name.substr(0, parent.size()), parent);
}

std::optional<KeyHeader> parseKeyHeader(std::string_view line)
{
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    std::string_view path = line.substr(1, line.size() - 2);
    const bool deletion = path.starts_with('-');
    if (deletion)
        path.remove_prefix(1);
    const auto slash = path.find('\\');
    if (!equalIgnoringCase(path.substr(0, slash), LocalMachine))
        return std::nullopt;
    return KeyHeader{slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1), deletion};
}

void Utf16Decoder::feed(unsigned char byte, std::string &out)
{
    if (m_lowByte < 0) {
        m_lowByte = byte;
        return;
    }
    const char32_t unit = static_cast<char32_t>(m_lowByte) | (static_cast<char32_t>(byte) << 8);
    m_lowByte = -1;
    emit(unit, out);
}

void Utf16Decoder::emit(char32_t unit, std::string &out)
{
    if (m_high != 0) {
        const char32_t high = m_high;
        m_high = 0;
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
            return;
        }
        appendUtf8(out, 0xFFFD);
    }
    if (unit >= 0xD800 && unit <= 0xDBFF)
        m_high = unit;
    else
        appendUtf8(out, (unit >= 0xDC00 && unit <= 0xDFFF) ? char32_t{0xFFFD} : unit);
}

void Utf16Decoder::finish(std::string &out)
{
    if (m_high != 0)
        appendUtf8(out, 0xFFFD);
    if (m_lowByte >= 0)
        appendUtf8(out, 0xFFFD);
    m_high = 0;
    m_lowByte = -1;
}

ExportFile::ExportFile(std::string_view contents)
    : m_rest(contents)
{
    if (m_rest.starts_with("\xFF\xFE")) {
        m_utf16 = true;
        m_rest.remove_prefix(2);
    } else if (m_rest.starts_with("\xEF\xBB\xBF")) {
        m_rest.remove_prefix(3);
    }
}

bool ExportFile::next(PhysicalLine &line)
{
    if (m_rest.empty())
        return false;
    std::size_t end = m_rest.find('\n');
    // In UTF-16 a line feed is the unit 0A 00 at an even offset.
    while (m_utf16 && end != std::string_view::npos
           && (end % 2 != 0 || end + 1 >= m_rest.size() || m_rest[end + 1] != '\0'))
        end = m_rest.find('\n', end + 1);
    line.lineEnd = end != std::string_view::npos;
    std::string_view bytes = m_rest.substr(0, std::min(end, m_rest.size()));
    m_rest.remove_prefix(line.lineEnd ? end + (m_utf16 ? 2 : 1) : m_rest.size());

    if (!m_utf16) {
        while (!bytes.empty() && isBlank(bytes.front()))
            bytes.remove_prefix(1);
        while (!bytes.empty() && isBlank(bytes.back()))
            bytes.remove_suffix(1);
    } else {
        const auto blankUnit = [](char low, char high) { return high == '\0' && isBlank(low); };
        while (bytes.size() >= 2 && blankUnit(bytes[0], bytes[1]))
            bytes.remove_prefix(2);
        // An odd byte at the end is no character, and no blank.
        while (bytes.size() >= 2 && bytes.size() % 2 == 0 && blankUnit(bytes[bytes.size() - 2], bytes.back()))
            bytes.remove_suffix(2);
    }
    line.bytes = bytes;
    return true;
}

bool ExportFile::nextNotBlank(PhysicalLine &line)
{
    if (!m_utf16) {
        while (!m_rest.empty() && isBlank(m_rest.front()))
            m_rest.remove_prefix(1);
    } else {
        while (m_rest.size() >= 2 && m_rest[1] == '\0' && isBlank(m_rest[0]))
            m_rest.remove_prefix(2);
    }
    return next(line);
}

char ExportFile::first(std::string_view bytes) const
{
    if (!m_utf16)
        return !bytes.empty() && static_cast<unsigned char>(bytes[0]) < 0x80 ? bytes[0] : '\0';
    return bytes.size() >= 2 && bytes[1] == '\0' && static_cast<unsigned char>(bytes[0]) < 0x80 ? bytes[0] : '\0';
}

char ExportFile::last(std::string_view bytes) const
{
    if (!m_utf16)
        return !bytes.empty() && static_cast<unsigned char>(bytes.back()) < 0x80 ? bytes.back() : '\0';
    const std::size_t n = bytes.size();
    return n >= 2 && n % 2 == 0 && bytes[n - 1] == '\0' && static_cast<unsigned char>(bytes[n - 2]) < 0x80
        ? bytes[n - 2]
        : '\0';
}

std::string_view ExportFile::dropLast(std::string_view bytes) const
{
    return bytes.substr(0, bytes.size() - std::min(bytes.size(), std::size_t{m_utf16 ? 2u : 1u}));
}

LineChars::LineChars(ExportFile &file, const PhysicalLine &first)
    : m_file(file)
    , m_utf16(file.utf16())
{
    const char c = file.first(first.bytes);
    startPiece(first, c != '[' && c != ';');
}

void LineChars::startPiece(const PhysicalLine &line, bool mayContinue)
{
    m_lineEnd = line.lineEnd;
    m_continued = mayContinue && m_file.last(line.bytes) == '\\';
    m_piece = m_continued ? m_file.dropLast(line.bytes) : line.bytes;
    m_decoder = Utf16Decoder();
}

bool LineChars::refill()
{
    m_pending.clear();
    m_pendingAt = 0;
    for (;;) {
        if (!m_piece.empty()) {
            if (!m_utf16)
                return true;
            if (m_piece.size() >= 2) {
                m_decoder.feedUnit(static_cast<unsigned char>(m_piece[0])
                                       | (static_cast<char32_t>(static_cast<unsigned char>(m_piece[1])) << 8),
                                   m_pending);
                m_piece.remove_prefix(2);
            } else {
                m_decoder.feed(static_cast<unsigned char>(m_piece[0]), m_pending);
                m_piece.remove_prefix(1);
            }
            if (m_piece.empty())
                m_decoder.finish(m_pending);
            if (!m_pending.empty())
                return true;
            continue;
        }
        if (!m_continued)
            return false;
        PhysicalLine next;
        if (!m_file.next(next)) {
            m_continued = false;
            m_cut = true;
            return false;
        }
        startPiece(next, true);
    }
}

void LineChars::skipRest()
{
    m_pending.clear();
    m_pendingAt = 0;
    m_piece = {};
    while (m_continued) {
        PhysicalLine next;
        if (!m_file.next(next)) {
            m_continued = false;
            m_cut = true;
            return;
        }
        m_lineEnd = next.lineEnd;
        m_continued = m_file.last(next.bytes) == '\\';
    }
}

int skipBlanks(LineChars &chars)
{
    while (chars.peek() != LineChars::End && isBlank(static_cast<char>(chars.peek())))
        chars.get();
    return chars.peek();
}

bool hasExportedKey(std::string_view contents, std::string_view keyName)
{
    return lookUp(contents, keyName, nullptr, 0).keyExists;
}

std::optional<RegistryValue> readExportedValue(std::string_view contents, std::string_view keyName,
                                               std::string_view valueName, std::size_t keep)
{
    return lookUp(contents, keyName, &valueName, keep).value;
}

} // namespace registry
