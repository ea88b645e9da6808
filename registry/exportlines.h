// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The lines of a registry export, as its reader takes them: the physical
// lines of a UTF-8 or UTF-16LE file, and a logical line's characters across
// its backslash continuations, with the registry editor's idea of a blank
// and of letter case. The key headers (registryexport.cpp) and the value
// lines (registryvalue.cpp) are read through them.
//
// Nothing here copies a line: a line is decoded a character at a time as it
// is read, so that a 16 MiB line in UTF-16 costs no more than a short one.
#pragma once

#include "registry/textencoding.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace registry {

// The blanks the registry editor may leave around a line or between the
// bytes of a hex list.
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// One line of the file as it lies there, in the file's encoding, with the
// blanks at either end left out.
struct PhysicalLine {
    std::string_view bytes;
    bool lineEnd = false; // a line end follows it; the last line may lack one
};

// The physical lines of an export: UTF-8 (a byte-order mark skipped) or
// UTF-16LE with its byte-order mark.
class ExportFile
{
public:
    explicit ExportFile(std::string_view contents);

    bool utf16() const { return m_utf16; }

    // The next line; false at the end of the file.
    bool next(PhysicalLine &line);
    // The next line that is not blank: blank lines are passed over faster
    // than next() would, which matters for a file of 16 million of them.
    bool nextNotBlank(PhysicalLine &line);

    // The first and the last character of a line from next(), when ASCII;
    // otherwise, or for an empty line, 0.
    char first(std::string_view bytes) const;
    char last(std::string_view bytes) const;
    // The line less its last character.
    std::string_view dropLast(std::string_view bytes) const;

private:
    std::string_view m_rest;
    bool m_utf16 = false;
};

// The characters of one logical line, as UTF-8 bytes: a line whose last
// character is a backslash goes on with the next, as the registry editor
// wraps long values ("hex:01,02,\" then "  03"). Keys and comments are never
// continued, even when they end in a backslash.
class LineChars
{
public:
    static constexpr int End = -1;

    // The line that begins with `first`, read by `file` just now.
    LineChars(ExportFile &file, const PhysicalLine &first);

    // The next byte, or End. The common case, a byte already decoded or one
    // of a UTF-8 file, is inline: these run once for every byte of a value.
    int get()
    {
        if (m_pendingAt < m_pending.size())
            return static_cast<unsigned char>(m_pending[m_pendingAt++]);
        if (!m_utf16 && !m_piece.empty()) {
            const int c = static_cast<unsigned char>(m_piece.front());
            m_piece.remove_prefix(1);
            return c;
        }
        return refill() ? get() : End;
    }
    int peek()
    {
        if (m_pendingAt < m_pending.size())
            return static_cast<unsigned char>(m_pending[m_pendingAt]);
        if (!m_utf16 && !m_piece.empty())
            return static_cast<unsigned char>(m_piece.front());
        return refill() ? peek() : End;
    }

    // Whether the line was still continued where the file ends: it was cut
    // off, and nothing on it is read.
    bool cut() const { return m_cut; }
    // Whether a line end followed the line's last physical line; a file
    // that stops right after the characters of a line may have been cut.
    bool lineEnded() const { return m_lineEnd; }

    // Passes over the rest of the line without decoding it.
    void skipRest();

private:
    void startPiece(const PhysicalLine &line, bool mayContinue);
    // Makes the next byte ready to take; false at the line's end.
    bool refill();

    ExportFile &m_file;
    const bool m_utf16;
    std::string_view m_piece; // what is left of the current physical line
    bool m_continued = false;
    bool m_lineEnd = false;
    bool m_cut = false;
    Utf16Decoder m_decoder;
    std::string m_pending; // decoded bytes not yet taken
    std::size_t m_pendingAt = 0;
};

// Skips blanks; returns the next byte without taking it.
int skipBlanks(LineChars &chars);

} // namespace registry
