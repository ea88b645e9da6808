// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The encodings a registry export comes in, as its reader needs them:
// UTF-16LE decoded to UTF-8 as the bytes come, and one character's UTF-8.
// A malformed text decodes to U+FFFD where it is broken, never fails.
#pragma once

#include <string>

namespace registry {

// Appends the UTF-8 bytes of the character `c` to `out`.
void appendUtf8(std::string &out, char32_t c);

// UTF-16LE code units decoded to UTF-8 as they come; a lone surrogate, or an
// odd byte left at the end, becomes U+FFFD.
class Utf16Decoder
{
public:
    // Feeds one byte; appends to `out` what it completes.
    void feed(unsigned char byte, std::string &out);
    // Feeds one whole unit, when no byte is waiting.
    void feedUnit(char32_t unit, std::string &out) { put(unit, out); }
    // Ends the text: appends what is left undecoded, as U+FFFD.
    void finish(std::string &out);

private:
    void put(char32_t unit, std::string &out);
    int m_lowByte = -1;  // the first byte of a unit, waiting for its second
    char32_t m_high = 0; // a high surrogate, waiting for its low one
};

} // namespace registry
