// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "registry/textencoding.h"

namespace registry {

// Bytes pair up into 16-bit units, low byte first, and units into characters, written as UTF-8
// once complete. The decoder carries a waiting byte and a waiting high surrogate from call to
// call, so the input may be split anywhere. finish comes last, or a broken end would go
// unreported.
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

void Utf16Decoder::feed(unsigned char byte, std::string &out)
{
    if (m_lowByte < 0) {
        m_lowByte = byte;
        return;
    }
    const char32_t unit = static_cast<char32_t>(m_lowByte) | (static_cast<char32_t>(byte) << 8);
    m_lowByte = -1;
    put(unit, out);
}

void Utf16Decoder::put(char32_t unit, std::string &out)
{
    if (m_high != 0) {
        const char32_t high = m_high;
        m_high = 0;
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            appendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
            return;
        }
        // The waiting surrogate found no partner; unit itself is still handled below.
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
    // Cleared, so that the decoder can start another text.
    m_high = 0;
    m_lowByte = -1;
}

} // namespace registry
