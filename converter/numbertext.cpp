// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "numbertext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace divisa {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The pieces of a text that passed the grammar, still inside the text, and
// its significant digits as an integer while there are at most 19 of them.
struct Parsed {
    bool negative = false;
    std::string_view integer;  // digits, with group points between threes
    std::string_view fraction; // digits after the comma
    std::string_view exponent; // sign and digits after the E, may be empty
    std::uint64_t mantissa = 0;
    int significant = 0; // significant digits seen; beyond 19 the mantissa is incomplete

    void addDigit(char c)
    {
        if (significant == 0 && c == '0')
            return;
        if (++significant <= 19)
            mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
    }
};

// The integer part: digits, where points may only stand between whole groups
// of three ("1.000", "12.345"); "1.5" and "1000.000" are not numbers here.
bool takeIntegerPart(std::string_view &rest, Parsed &p)
{
    std::size_t n = 0;
    std::size_t group = 0;
    bool grouped = false;
    for (; n < rest.size() && (isDigit(rest[n]) || rest[n] == GroupSeparator); ++n) {
        if (rest[n] != GroupSeparator) {
            p.addDigit(rest[n]);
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

std::size_t takeDigits(std::string_view text, std::size_t from = 0)
{
    while (from < text.size() && isDigit(text[from]))
        ++from;
    return from;
}

std::optional<Parsed> parse(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);

    Parsed p;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        p.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!takeIntegerPart(text, p))
        return std::nullopt;
    if (!text.empty() && text.front() == DecimalSeparator) {
        const std::size_t n = takeDigits(text, 1);
        p.fraction = text.substr(1, n - 1);
        for (const char c : p.fraction)
            p.addDigit(c);
        text.remove_prefix(n);
    }
    if (p.integer.empty() && p.fraction.empty())
        return std::nullopt;
    if (!text.empty() && (text.front() == 'E' || text.front() == 'e')) {
        text.remove_prefix(1);
        const std::size_t signLength = (!text.empty() && (text.front() == '+' || text.front() == '-')) ? 1 : 0;
        const std::size_t n = takeDigits(text, signLength);
        if (n == signLength)
            return std::nullopt;
        p.exponent = text.substr(0, n);
        text.remove_prefix(n);
    }
    if (!text.empty())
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

// Most amounts have few digits and no large exponent. Their digits then make
// an integer that a double holds exactly, and one multiplication or division
// by an exact power of ten rounds correctly: the same value std::from_chars
// finds, without copying the text. Nothing when the text is not that simple.
std::optional<double> simpleValue(const Parsed &p)
{
    constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t ExactIntegers = 1ULL << 53;
    if (p.significant == 0)
        return 0.0;
    const long long power = (p.exponent.empty() ? 0 : exponentValue(p.exponent))
        - static_cast<long long>(p.fraction.size());
    if (p.significant > 19 || p.mantissa > ExactIntegers || power < -22 || power > 22)
        return std::nullopt;
    const auto m = static_cast<double>(p.mantissa);
    return power >= 0 ? m * PowersOfTen[power] : m / PowersOfTen[-power];
}

// Everything else: the digits and exponent as std::from_chars reads them.
std::optional<double> generalValue(const Parsed &p)
{
    std::string plain;
    plain.reserve(p.integer.size() + p.fraction.size() + p.exponent.size() + 2);
    for (const char c : p.integer) {
        if (c != GroupSeparator)
            plain += c;
    }
    const std::size_t integerDigits = plain.size();
    plain.append(1, '.').append(p.fraction);
    if (!p.exponent.empty())
        plain.append(1, 'e').append(p.exponent);

    double magnitude = 0.0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), magnitude,
                                           std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too small for a double is still an amount: it is worth nothing.
        // Too large is not a number this program can hold. The first
        // significant digit's place tells which.
        const auto first = plain.find_first_not_of("0.");
        const long long place = static_cast<long long>(integerDigits) - 1
            - static_cast<long long>(first) + (first > integerDigits ? 1 : 0);
        if (exponentValue(p.exponent) + place > 0)
            return std::nullopt;
        magnitude = 0.0;
    } else if (ec != std::errc{} || end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return magnitude;
}

} // namespace

std::optional<double> readNumber(std::string_view text)
{
    const auto p = parse(text);
    if (!p)
        return std::nullopt;
    auto magnitude = simpleValue(*p);
    if (!magnitude)
        magnitude = generalValue(*p);
    if (!magnitude)
        return std::nullopt;
    return p->negative ? -*magnitude : *magnitude;
}

std::string writeNumber(double value)
{
    if (value == 0.0)
        return "0";
    if (!std::isfinite(value))
        return {};

    // "d.dddddddddddddde+XX": to_chars rounds to 15 significant digits
    // exactly, and the exponent it prints is the one after that rounding.
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                         std::fabs(value), std::chars_format::scientific,
                                         SignificantDigits - 1);
    const std::string_view sci(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const auto e = sci.find('e');
    std::string digits;
    digits.push_back(sci.front());
    if (e > 1)
        digits.append(sci.substr(2, e - 2));
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            out += "0";
            out += DecimalSeparator;
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out.append(digits, 0, whole);
                out += DecimalSeparator;
                out.append(digits, whole);
            }
        }
        return out;
    }
    out += digits.front();
    if (digits.size() > 1) {
        out += DecimalSeparator;
        out.append(digits, 1);
    }
    const int magnitude = exponent < 0 ? -exponent : exponent;
    out += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10)
        out += '0';
    out += std::to_string(magnitude);
    return out;
}

std::string writeHundredths(long long hundredths)
{
    std::array<char, 24> buffer{};
    char *end = buffer.data() + buffer.size();
    char *first = end;
    const bool negative = hundredths < 0;
    unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(hundredths)
                                       : static_cast<unsigned long long>(hundredths);
    const auto cents = static_cast<unsigned>(rest % 100);
    rest /= 100;
    if (cents != 0) {
        if (cents % 10 != 0)
            *--first = static_cast<char>('0' + cents % 10);
        *--first = static_cast<char>('0' + cents / 10);
        *--first = DecimalSeparator;
    }
    do {
        *--first = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative && (cents != 0 || *first != '0'))
        *--first = '-';
    return std::string(first, end);
}

} // namespace divisa
