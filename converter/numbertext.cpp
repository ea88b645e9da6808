// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "numbertext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace divisa {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The pieces of a text that passed the grammar, ready for std::from_chars.
struct Parsed {
    bool negative = false;
    std::string digits;       // integer then fraction digits, no separators
    std::size_t intCount = 0; // how many of `digits` stand before the comma
    std::string_view exponent; // sign and digits after the E, may be empty
};

// The integer part: digits, where points may only stand between whole groups
// of three ("1.000", "12.345"); "1.5" and "1000.000" are not numbers here.
bool takeIntegerPart(std::string_view &rest, std::string &digits)
{
    std::size_t group = 0;
    bool grouped = false;
    while (!rest.empty() && (isDigit(rest.front()) || rest.front() == GroupSeparator)) {
        const char c = rest.front();
        if (c == GroupSeparator) {
            if (group == 0 || group > 3 || (grouped && group != 3))
                return false;
            grouped = true;
            group = 0;
        } else {
            digits.push_back(c);
            ++group;
        }
        rest.remove_prefix(1);
    }
    return !grouped || group == 3;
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
    if (!takeIntegerPart(text, p.digits))
        return std::nullopt;
    p.intCount = p.digits.size();
    if (!text.empty() && text.front() == DecimalSeparator) {
        text.remove_prefix(1);
        while (!text.empty() && isDigit(text.front())) {
            p.digits.push_back(text.front());
            text.remove_prefix(1);
        }
    }
    if (p.digits.empty())
        return std::nullopt;
    if (!text.empty() && (text.front() == 'E' || text.front() == 'e')) {
        text.remove_prefix(1);
        std::size_t n = (!text.empty() && (text.front() == '+' || text.front() == '-')) ? 1 : 0;
        const std::size_t signLength = n;
        while (n < text.size() && isDigit(text[n]))
            ++n;
        if (n == signLength)
            return std::nullopt;
        p.exponent = text.substr(0, n);
        text.remove_prefix(n);
    }
    if (!text.empty())
        return std::nullopt;
    return p;
}

// The decimal exponent of the first significant digit, saturated far beyond
// any double's range, or nothing when every digit is zero.
std::optional<long long> leadingExponent(const Parsed &p)
{
    const auto first = p.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return std::nullopt;
    constexpr long long Limit = 1'000'000'000;
    long long e = 0;
    std::string_view digits = p.exponent;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && !isDigit(digits.front()))
        digits.remove_prefix(1);
    for (const char c : digits)
        e = std::min(Limit, e * 10 + (c - '0'));
    if (negative)
        e = -e;
    return e + static_cast<long long>(p.intCount) - 1 - static_cast<long long>(first);
}

} // namespace

std::optional<double> readNumber(std::string_view text)
{
    const auto p = parse(text);
    if (!p)
        return std::nullopt;

    std::string plain;
    plain.reserve(p->digits.size() + p->exponent.size() + 2);
    plain.append(p->digits, 0, p->intCount).append(1, '.').append(p->digits, p->intCount);
    if (!p->exponent.empty()) {
        plain.push_back('e');
        plain.append(p->exponent);
    }
    double magnitude = 0.0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), magnitude,
                                           std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too small for a double is still an amount: it is worth nothing.
        const auto exponent = leadingExponent(*p);
        if (exponent && *exponent > 0)
            return std::nullopt;
        magnitude = 0.0;
    } else if (ec != std::errc{} || end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return p->negative ? -magnitude : magnitude;
}

std::string writeNumber(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return value == 0.0 ? "0" : std::string{};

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

} // namespace divisa
