// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/numberreader.h"

#include "converter/numbertext.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <system_error>
#include <variant>

namespace converter {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The pieces of a text that follows the grammar, still inside the text.
struct Parsed {
    bool negative = false;
    std::string_view integer;  // digits, with group separators between threes
    std::string_view fraction; // digits after the comma
    std::string_view exponent; // sign and digits after the E, may be empty
};

// Why a text is not a number: the byte offset of the character to blame, or
// none when no one character is (a sign alone, a comma alone).
struct Blame {
    bool hasCulprit = false;
    std::size_t at = 0;
};

std::size_t takeDigits(std::string_view text, std::size_t from)
{
    while (from < text.size() && isDigit(text[from]))
        ++from;
    return from;
}

// Which group separator starts text[at...] (an index into GroupSeparators),
// or -1.
int separatorAt(std::string_view text, std::size_t at)
{
    for (std::size_t kind = 0; kind < std::size(GroupSeparators); ++kind) {
        if (text.substr(at).starts_with(GroupSeparators[kind]))
            return int(kind);
    }
    return -1;
}

// The integer part from text[i...]: digits, where separators of one kind may
// only stand between whole groups of three ("1.000", "12 345"). "1.5" and
// "1000.000" are not numbers here: the separator is to blame, unless a
// separator is followed by something no number has ("5 €x": the "€").
std::variant<std::size_t, Blame> takeIntegerPart(std::string_view text, std::size_t i)
{
    int kind = -1;
    std::size_t group = 0;
    std::size_t lastSeparator = 0;
    while (i < text.size()) {
        if (isDigit(text[i])) {
            if (++group > 3 && kind >= 0)
                return Blame{true, lastSeparator};
            ++i;
            continue;
        }
        const int separator = separatorAt(text, i);
        if (separator < 0)
            break;
        // Nothing before it, a first group too long, a group too short, or a
        // second kind of separator.
        if (group == 0 || group > 3 || (kind >= 0 && group != 3) || (kind >= 0 && separator != kind))
            return Blame{true, (kind >= 0 && group != 3 && group != 0) ? lastSeparator : i};
        kind = separator;
        group = 0;
        lastSeparator = i;
        i += GroupSeparators[std::size_t(separator)].size();
    }
    if (kind >= 0 && group != 3) {
        const bool strangerFollows = group == 0 && i < text.size() && text[i] != DecimalSeparator;
        return Blame{true, strangerFollows ? i : lastSeparator};
    }
    return i;
}

// "E", an optional sign and at least one digit, from text[i...]. With no
// digits, the character found instead is to blame, or the E at the end.
std::variant<std::size_t, Blame> takeExponent(std::string_view text, std::size_t i, Parsed &p)
{
    if (i >= text.size() || (text[i] != 'E' && text[i] != 'e'))
        return i;
    const std::size_t mark = i++;
    const std::size_t sign = (i < text.size() && (text[i] == '+' || text[i] == '-')) ? 1 : 0;
    const std::size_t end = takeDigits(text, i + sign);
    if (end == i + sign)
        return Blame{true, end < text.size() ? end : mark};
    p.exponent = text.substr(i, end - i);
    return end;
}

// `text` has no blanks at either end.
std::variant<Parsed, Blame> parse(std::string_view text)
{
    Parsed p;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        p.negative = text[i] == '-';
        ++i;
    }
    const auto integer = takeIntegerPart(text, i);
    if (const Blame *blame = std::get_if<Blame>(&integer))
        return *blame;
    const std::size_t integerEnd = std::get<std::size_t>(integer);
    p.integer = text.substr(i, integerEnd - i);
    i = integerEnd;
    if (i < text.size() && text[i] == DecimalSeparator) {
        const std::size_t end = takeDigits(text, i + 1);
        p.fraction = text.substr(i + 1, end - i - 1);
        i = end;
    }
    if (p.integer.empty() && p.fraction.empty())
        return Blame{i < text.size(), i};
    const auto exponent = takeExponent(text, i, p);
    if (const Blame *blame = std::get_if<Blame>(&exponent))
        return *blame;
    i = std::get<std::size_t>(exponent);
    if (i < text.size())
        return Blame{true, i};
    return p;
}

// The exponent's value, saturated far beyond any double's range.
long long exponentValue(std::string_view exponent)
{
    constexpr long long Limit = 1'000'000'000;
    const bool negative = !exponent.empty() && exponent.front() == '-';
    if (!exponent.empty() && !isDigit(exponent.front()))
        exponent.remove_prefix(1);
    long long e = 0;
    for (const char c : exponent)
        e = std::min(Limit, e * 10 + (c - '0'));
    return negative ? -e : e;
}

// The magnitude in the form std::from_chars reads: "12345.5e20".
std::string plainText(const Parsed &p)
{
    std::string plain;
    plain.reserve(p.integer.size() + p.fraction.size() + p.exponent.size() + 2);
    std::copy_if(p.integer.begin(), p.integer.end(), std::back_inserter(plain), isDigit);
    plain.append(1, '.').append(p.fraction);
    if (!p.exponent.empty())
        plain.append(1, 'e').append(p.exponent);
    return plain;
}

// For a magnitude std::from_chars finds out of range: too small for a double
// is still an amount, worth nothing ("1E-400" reads as 0); too large is a
// number no double holds ("1,8E+308"). The first significant digit's decimal
// place tells which: 2 for "123", -1 for "0,5", then moved by the exponent.
NumberRead outOfRange(const Parsed &p, const std::string &plain)
{
    const auto integerDigits = static_cast<long long>(plain.find('.'));
    const auto first = static_cast<long long>(plain.find_first_not_of("0."));
    const long long place = integerDigits - 1 - first + (first > integerDigits ? 1 : 0);
    if (place + exponentValue(p.exponent) > 0)
        return {ReadError::TooLarge, 0.0};
    return {ReadError::None, 0.0};
}

NumberRead magnitudeOf(const Parsed &p)
{
    const std::string plain = plainText(p);
    double magnitude = 0.0;
    const auto [end, ec] =
        std::from_chars(plain.data(), plain.data() + plain.size(), magnitude, std::chars_format::general);
    if (ec == std::errc::result_out_of_range)
        return outOfRange(p, plain);
    // The grammar lets through nothing from_chars cannot read to the end.
    if (ec != std::errc{} || end != plain.data() + plain.size())
        return {ReadError::NotANumber, 0.0};
    return {ReadError::None, magnitude};
}

NumberRead blamed(std::string_view text, Blame blame, std::size_t offset)
{
    if (!blame.hasCulprit)
        return {ReadError::NotANumber, 0.0};
    // A point that is no group separator where it stands is a decimal point
    // from another convention: the user is told to use the comma.
    const bool point = text[blame.at] == GroupSeparator;
    return {point ? ReadError::DecimalPoint : ReadError::StrayCharacter, 0.0, offset + blame.at};
}

// The length in bytes of the blank that starts `text`; 0 when none does.
std::size_t blankAt(std::string_view text)
{
    for (const Blank &blank : Blanks) {
        if (text.starts_with(blank.text))
            return blank.text.size();
    }
    return 0;
}

} // namespace

std::string_view trimBlanks(std::string_view text)
{
    while (const std::size_t n = blankAt(text))
        text.remove_prefix(n);
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        for (const Blank &blank : Blanks) {
            if (text.ends_with(blank.text)) {
                text.remove_suffix(blank.text.size());
                trimmed = true;
                break;
            }
        }
    }
    return text;
}

NumberRead readNumber(std::string_view text)
{
    const std::string_view number = trimBlanks(text);
    const std::size_t offset = std::size_t(number.data() - text.data());
    const auto parsed = parse(number);
    if (const Blame *blame = std::get_if<Blame>(&parsed))
        return blamed(number, *blame, offset);
    const Parsed &p = std::get<Parsed>(parsed);
    const NumberRead magnitude = magnitudeOf(p);
    if (magnitude.error != ReadError::None)
        return magnitude;
    return {ReadError::None, p.negative ? -magnitude.value : magnitude.value};
}

} // namespace converter
