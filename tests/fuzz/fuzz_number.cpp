// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Any display text through the reader and both conversions. The reader must
// accept exactly the texts of the amount grammar, as the README states it,
// and read them to the value strtod finds once the number is made plain;
// a currency mark must refuse the key that reads the other currency;
// whatever is converted, the text written reads back, to the rounded value
// itself while 15 digits hold its hundredths, and always to a value that is
// written the same way again.
#include "converter/amountreader.h"
#include "converter/conversion.h"
#include "converter/numberreader.h"
#include "converter/numberwriter.h"
#include "converter/rounding.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The grammar, written apart from the reader on purpose. An amount is
//   ^B*(M B*)?N(B* M)?B*$   with one mark M at most,
// B a blank (space, tab, CR, LF, U+00A0, U+202F), M a currency mark in any
// letter case, and N a number, as the machine of this regular expression
// (d a digit, S one group separator, the same throughout: a point, a space,
// U+00A0 or U+202F):
//   ^[+-]?(d{1,3}(Sddd)+|d*)(,d*)?([Ee][+-]?d+)?$   with a digit before the E
enum Class { Sign, Digit, Separator, Comma, Exp, Other, Classes };
// clang-format off
enum State {
    Lead, Int1, Int2, Int3, IntLong, Group0, Group1, Group2, Group3,
    CommaFirst, Fraction, ExpMark, ExpSigned, ExpDigits, Reject, States
};

constexpr State Next[States][Classes] = {
    //                Sign        Digit       Separator   Comma       Exp         Other
    /* Lead       */ {Reject,     Int1,       Reject,     CommaFirst, Reject,     Reject},
    /* Int1       */ {Reject,     Int2,       Group0,     Fraction,   ExpMark,    Reject},
    /* Int2       */ {Reject,     Int3,       Group0,     Fraction,   ExpMark,    Reject},
    /* Int3       */ {Reject,     IntLong,    Group0,     Fraction,   ExpMark,    Reject},
    /* IntLong    */ {Reject,     IntLong,    Reject,     Fraction,   ExpMark,    Reject},
    /* Group0     */ {Reject,     Group1,     Reject,     Reject,     Reject,     Reject},
    /* Group1     */ {Reject,     Group2,     Reject,     Reject,     Reject,     Reject},
    /* Group2     */ {Reject,     Group3,     Reject,     Reject,     Reject,     Reject},
    /* Group3     */ {Reject,     Reject,     Group0,     Fraction,   ExpMark,    Reject},
    /* CommaFirst */ {Reject,     Fraction,   Reject,     Reject,     Reject,     Reject},
    /* Fraction   */ {Reject,     Fraction,   Reject,     Reject,     ExpMark,    Reject},
    /* ExpMark    */ {ExpSigned,  ExpDigits,  Reject,     Reject,     Reject,     Reject},
    /* ExpSigned  */ {Reject,     ExpDigits,  Reject,     Reject,     Reject,     Reject},
    /* ExpDigits  */ {Reject,     ExpDigits,  Reject,     Reject,     Reject,     Reject},
    /* Reject     */ {Reject,     Reject,     Reject,     Reject,     Reject,     Reject},
};
// clang-format on

constexpr std::string_view GroupSpaces[] = {".", " ", "\xC2\xA0", "\xE2\x80\xAF"};
constexpr std::string_view BlankTexts[] = {" ", "\t", "\r", "\n", "\xC2\xA0", "\xE2\x80\xAF"};

enum class Mark { None, Euros, Pesetas };
struct MarkText {
    std::string_view text;
    Mark mark;
};
constexpr MarkText MarkTexts[] = {
    {"\xE2\x82\xAC", Mark::Euros},   {"eur", Mark::Euros},    {"euro", Mark::Euros},     {"euros", Mark::Euros},
    {"pts", Mark::Pesetas},          {"pts.", Mark::Pesetas}, {"ptas", Mark::Pesetas},   {"ptas.", Mark::Pesetas},
    {"pta", Mark::Pesetas},          {"pta.", Mark::Pesetas}, {"peseta", Mark::Pesetas}, {"pesetas", Mark::Pesetas},
    {"\xE2\x82\xA7", Mark::Pesetas}, {"esp", Mark::Pesetas},
};

// The length of the group separator at the start of `text`, and which.
std::size_t separatorAt(std::string_view text, int &kind)
{
    for (int k = 0; k < 4; ++k) {
        if (text.substr(0, GroupSpaces[k].size()) == GroupSpaces[k]) {
            kind = k;
            return GroupSpaces[k].size();
        }
    }
    return 0;
}

bool followsNumberGrammar(std::string_view text)
{
    State state = Lead;
    int kind = -1;
    std::size_t i = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        ++i;
    while (i < text.size()) {
        int k = -1;
        Class c = Other;
        std::size_t length = 1;
        if (const std::size_t n = separatorAt(text.substr(i), k)) {
            if (kind >= 0 && k != kind)
                return false;
            kind = k;
            c = Separator;
            length = n;
        } else if (text[i] >= '0' && text[i] <= '9') {
            c = Digit;
        } else if (text[i] == '+' || text[i] == '-') {
            c = Sign;
        } else if (text[i] == ',') {
            c = Comma;
        } else if (text[i] == 'E' || text[i] == 'e') {
            c = Exp;
        }
        state = Next[state][c];
        i += length;
    }
    switch (state) {
    case Int1:
    case Int2:
    case Int3:
    case IntLong:
    case Group3:
    case Fraction:
    case ExpDigits:
        return true;
    default:
        return false;
    }
}

std::string_view withoutBlanks(std::string_view text)
{
    for (bool again = true; again;) {
        again = false;
        for (const std::string_view b : BlankTexts) {
            if (text.substr(0, b.size()) == b) {
                text.remove_prefix(b.size());
                again = true;
            } else if (text.size() >= b.size() && text.substr(text.size() - b.size()) == b) {
                text.remove_suffix(b.size());
                again = true;
            }
        }
    }
    return text;
}

bool sameLetters(std::string_view text, std::string_view mark)
{
    if (text.size() != mark.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] + ('a' - 'A')) : text[i];
        if (c != mark[i])
            return false;
    }
    return true;
}

// The number of an amount that follows the grammar, and its mark.
struct Amount {
    std::string_view number;
    Mark mark = Mark::None;
};

std::optional<Amount> followsGrammar(std::string_view text)
{
    const std::string_view whole = withoutBlanks(text);
    if (followsNumberGrammar(whole))
        return Amount{whole, Mark::None};
    for (const MarkText &m : MarkTexts) {
        if (whole.size() < m.text.size())
            continue;
        const std::string_view after = withoutBlanks(whole.substr(m.text.size()));
        if (sameLetters(whole.substr(0, m.text.size()), m.text) && followsNumberGrammar(after))
            return Amount{after, m.mark};
        const std::string_view before = withoutBlanks(whole.substr(0, whole.size() - m.text.size()));
        if (sameLetters(whole.substr(whole.size() - m.text.size()), m.text) && followsNumberGrammar(before))
            return Amount{before, m.mark};
    }
    return std::nullopt;
}

// A grammatical number without group separators, with a decimal point: what
// strtod reads in the "C" locale, which libFuzzer leaves in place.
void checkValue(std::string_view number, const converter::AmountRead &read)
{
    std::string plain;
    for (std::size_t i = 0; i < number.size();) {
        int kind = -1;
        if (const std::size_t n = separatorAt(number.substr(i), kind)) {
            i += n;
            continue;
        }
        plain += number[i] == ',' ? '.' : number[i];
        ++i;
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

// A mark refuses the key that reads the other currency, whatever the number.
void checkMark(std::string_view text, Mark mark, const converter::AmountRead &read)
{
    using converter::ConversionError;
    const auto expected = mark == Mark::Euros ? converter::Currency::Euros
        : mark == Mark::Pesetas               ? converter::Currency::Pesetas
                                              : converter::Currency::Unmarked;
    check(read.currency == expected);
    if (read.error != converter::ReadError::None || text.empty())
        return;
    if (mark == Mark::Euros)
        check(converter::convert(text, converter::Direction::ToEuros).error == ConversionError::AmountInEuros);
    if (mark == Mark::Pesetas)
        check(converter::convert(text, converter::Direction::ToPesetas).error == ConversionError::AmountInPesetas);
}

void checkConversion(std::string_view text, converter::Direction direction)
{
    const auto result = converter::convert(text, direction);
    if (result.error != converter::ConversionError::None) {
        check(result.display.empty());
        return;
    }
    check(std::isfinite(result.Resultado));
    const double rounded = converter::roundToHundredths(result.Resultado);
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
    const auto read = converter::readAmount(text);
    const std::optional<Amount> amount = followsGrammar(text);
    const bool readAsANumber = read.error == converter::ReadError::None || read.error == converter::ReadError::TooLarge;
    check(amount.has_value() == readAsANumber);
    check(read.culprit.character.empty()
          == (read.error != converter::ReadError::StrayCharacter && read.error != converter::ReadError::DecimalPoint));
    if (amount) {
        checkValue(amount->number, read);
        checkMark(text, amount->mark, read);
    }
    checkConversion(text, converter::Direction::ToEuros);
    checkConversion(text, converter::Direction::ToPesetas);
    return 0;
}
