// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "registry/exportlines.h"

#include <algorithm>

namespace registry {

// Keeps only a view, so the memory behind `contents` must outlive this object and each line taken
// from it. Without a UTF-16LE mark the bytes are read as UTF-8.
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

// In UTF-16 `m_rest` begins on a unit boundary at each call, since the mark and each line end take
// two bytes; the even-offset test depends on that. Bytes 0D 0A at an even offset are U+0A0D and 0A
// 01 is U+010A, so neither ends a line.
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

// Line feeds count as blanks, so one loop passes whole empty lines and the indentation of the line
// that next() then returns.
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

// A non-ASCII character gives 0, so a caller's comparison with '[', ';' or a backslash simply
// fails.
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

// The backslash is dropped here and next() has already trimmed the following line, so
// "hex:01,02,\" and "  03" read as "hex:01,02,03". The fresh decoder carries no half-read
// character across the join.
void LineChars::startPiece(const PhysicalLine &line, bool mayContinue)
{
    m_lineEnd = line.lineEnd;
    m_continued = mayContinue && m_file.last(line.bytes) == '\\';
    m_piece = m_continued ? m_file.dropLast(line.bytes) : line.bytes;
    m_decoder = Utf16Decoder();
}

// Runs only once the pending bytes are used up. UTF-8 needs no decoding, so a non-empty piece is
// enough for get() and peek(). The loop goes round again when a unit yields no bytes yet or a
// continuation line is empty.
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
            // With this cleared, later calls report the end again instead of asking the file for
            // more.
            m_continued = false;
            m_cut = true;
            return false;
        }
        // A continuation line may begin with '[' or ';' and still belongs to the value.
        startPiece(next, true);
    }
}

// Moves the shared file past the continuation lines, which the caller would otherwise meet as
// lines of their own. The backslash test must match the one in startPiece().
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

// Crosses continuation joins too, because peek() refills from the next physical line; returns End
// when only blanks were left.
int skipBlanks(LineChars &chars)
{
    while (chars.peek() != LineChars::End && isBlank(static_cast<char>(chars.peek())))
        chars.get();
    return chars.peek();
}

} // namespace registry
