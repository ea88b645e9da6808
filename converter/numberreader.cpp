// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/numberreader.h"

#include "converter/numbertext.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

namespace converter {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The pieces of a text that follows the grammar, still inside the text.
struct Parsed {
    bool negative = false;
    std::string_view integer;  // digits, with group points between threes
    std::string_view fraction; // digits after the comma
    std::string_view exponent; // sign and digits after the E, may be empty
};

std::string_view trimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::size_t takeDigits(std::string_view text, std::size_t from = 0)
{
    while (from < text.size() && isDigit(text[from]))
        ++from;
    return from;
}

// The integer part: digits, where points may only stand between whole groups
// of three ("1.000", "12.345"); "1.5" and "1000.000" are not numbers here.
bool takeIntegerPart(std::string_view &rest, Parsed &p)
{
    std::size_t n = 0;
    std::size_t group = 0;
    bool grouped = false;
    for (; n < rest.size() && (isDigit(rest[n]) || rest[n] == GroupSeparator); ++n) {
        if (rest[n] != GroupSeparator) {
            ++group;
        } else if (group == 0 || group > 3 || (grouped && group != 3)) {
            return false;
        } else {
            grouped = true;
            group = 0;
        }
    }
    p.integer = rest.substr(0, n);
    rest.remove_prefix(n);
    return !grouped || group == 3;
}

// "E", an optional sign and at least one digit; false when the E has no digits.
bool takeExponent(std::string_view &rest, Parsed &p)
{
    if (rest.empty() || (rest.front() != 'E' && rest.front() != 'e'))
        return true;
    rest.remove_prefix(1);
    const std::size_t signLength = (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) ? 1 : 0;
    const std::size_t n = takeDigits(rest, signLength);
    if (n == signLength)
        return false;
    p.exponent = rest.substr(0, n);
    rest.remove_prefix(n);
    return true;
}

std::optional<Parsed> parse(std::string_view text)
{
    std::string_view rest = trimSpaces(text);
    Parsed p;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        p.negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (!takeIntegerPart(rest, p))
        return std::nullopt;
    if (!rest.empty() && rest.front() == DecimalSeparator) {
        const std::size_t n = takeDigits(rest, 1);
        p.fraction = rest.substr(1, n - 1);
        rest.remove_prefix(n);
    }
    if (p.integer.empty() && p.fraction.empty())
        return std::nullopt;
    if (!takeExponent(rest, p) || !rest.empty())
        return std::nullopt;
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
    std::copy_if(p.integer.begin(), p.integer.end(), std::back_inserter(plain),
                 [](char c) { return c != GroupSeparator; });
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

} // namespace

NumberRead readNumber(std::string_view text)
{
    const auto parsed = parse(text);
    if (!parsed)
        return {ReadError::NotANumber, 0.0};
    const NumberRead magnitude = magnitudeOf(*parsed);
    if (magnitude.error != ReadError::None)
        return magnitude;
    return {ReadError::None, parsed->negative ? -magnitude.value : magnitude.value};
}

} // namespace converter
