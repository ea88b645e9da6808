// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Any display text through the reader and both conversions. The reader must
// accept exactly the texts of the number grammar, as the README states it,
// and read them to the value strtod finds once the text is made plain;
// whatever is converted, the text written reads back, to the rounded value
// itself while 15 digits hold its hundredths, and always to a value that is
// written the same way again.
#include "converter/conversion.h"
#include "converter/numberreader.h"
#include "converter/numberwriter.h"
#include "converter/rounding.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The grammar, written apart from the reader on purpose, as the machine of
// this regular expression (d a digit):
//   ^ *[+-]?(d{1,3}(\.ddd)+|d*)(,d*)?([Ee][+-]?d+)? *$   with a digit before the E
enum Class { Space, Sign, Digit, Point, Comma, Exp, Other, Classes };
// clang-format off
enum State {
    Lead, Signed, Int1, Int2, Int3, IntLong, Group0, Group1, Group2, Group3,
    CommaFirst, Fraction, ExpMark, ExpSigned, ExpDigits, Trail, Reject, States
};

constexpr State Next[States][Classes] = {
    //                Space       Sign        Digit       Point       Comma       Exp         Other
    /* Lead       */ {Lead,       Signed,     Int1,       Reject,     CommaFirst, Reject,     Reject},
    /* Signed     */ {Reject,     Reject,     Int1,       Reject,     CommaFirst, Reject,     Reject},
    /* Int1       */ {Trail,      Reject,     Int2,       Group0,     Fraction,   ExpMark,    Reject},
    /* Int2       */ {Trail,      Reject,     Int3,       Group0,     Fraction,   ExpMark,    Reject},
    /* Int3       */ {Trail,      Reject,     IntLong,    Group0,     Fraction,   ExpMark,    Reject},
    /* IntLong    */ {Trail,      Reject,     IntLong,    Reject,     Fraction,   ExpMark,    Reject},
    /* Group0     */ {Reject,     Reject,     Group1,     Reject,     Reject,     Reject,     Reject},
    /* Group1     */ {Reject,     Reject,     Group2,     Reject,     Reject,     Reject,     Reject},
    /* Group2     */ {Reject,     Reject,     Group3,     Reject,     Reject,     Reject,     Reject},
    /* Group3     */ {Trail,      Reject,     Reject,     Group0,     Fraction,   ExpMark,    Reject},
    /* CommaFirst */ {Reject,     Reject,     Fraction,   Reject,     Reject,     Reject,     Reject},
    /* Fraction   */ {Trail,      Reject,     Fraction,   Reject,     Reject,     ExpMark,    Reject},
    /* ExpMark    */ {Reject,     ExpSigned,  ExpDigits,  Reject,     Reject,     Reject,     Reject},
    /* ExpSigned  */ {Reject,     Reject,     ExpDigits,  Reject,     Reject,     Reject,     Reject},
    /* ExpDigits  */ {Trail,      Reject,     ExpDigits,  Reject,     Reject,     Reject,     Reject},
    /* Trail      */ {Trail,      Reject,     Reject,     Reject,     Reject,     Reject,     Reject},
    /* Reject     */ {Reject,     Reject,     Reject,     Reject,     Reject,     Reject,     Reject},
};
// clang-format on

Class classOf(char c)
{
    switch (c) {
    case ' ':
        return Space;
    case '+':
    case '-':
        return Sign;
    case '.':
        return Point;
    case ',':
        return Comma;
    case 'E':
    case 'e':
        return Exp;
    default:
        return c >= '0' && c <= '9' ? Digit : Other;
    }
}

bool followsGrammar(std::string_view text)
{
    State state = Lead;
    for (const char c : text)
        state = Next[state][classOf(c)];
    switch (state) {
    case Int1:
    case Int2:
    case Int3:
    case IntLong:
    case Group3:
    case Fraction:
    case ExpDigits:
    case Trail:
        return true;
    default:
        return false;
    }
}

// A grammatical text without spaces and group points, with a decimal point:
// what strtod reads in the "C" locale, which libFuzzer leaves in place.
void checkValue(std::string_view text, const converter::NumberRead &read)
{
    std::string plain;
    for (const char c : text) {
        if (c != ' ' && c != '.')
            plain += c == ',' ? '.' : c;
    }
    char *end = nullptr;
    const double expected = std::strtod(plain.c_str(), &end);
    check(end == plain.c_str() + plain.size());
    if (std::isinf(expected)) {
        check(read.error == converter::ReadError::TooLarge);
        return;
    }
    check(read.error == converter::ReadError::None);
    check(read.value == expected && std::signbit(read.value) == std::signbit(expected));
}

void checkConversion(std::string_view text, converter::Direction direction)
{
    const auto result = converter::convert(text, direction);
    if (result.error != converter::ConversionError::None) {
        check(result.display.empty());
        return;
    }
    check(std::isfinite(result.resultado));
    const double rounded = converter::roundToHundredths(result.resultado);
    check(converter::writeNumber(rounded) == result.display);
    const auto back = converter::readNumber(result.display);
    check(back.error == converter::ReadError::None);
    if (std::fabs(rounded) < 1e13)
        check(back.value == rounded);
    check(converter::writeNumber(back.value) == result.display);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto read = converter::readNumber(text);
    const bool grammatical = followsGrammar(text);
    check(grammatical == (read.error != converter::ReadError::NotANumber));
    if (grammatical)
        checkValue(text, read);
    checkConversion(text, converter::Direction::ToEuros);
    checkConversion(text, converter::Direction::ToPesetas);
    return 0;
}
