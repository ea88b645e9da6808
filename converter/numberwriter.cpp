// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/numberwriter.h"

#include "converter/numbertext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace converter {
namespace {

// A magnitude as its significant digits, without trailing zeros, and the
// decimal exponent of the first: 0,6 is {"6", -1}, 1000 is {"1", 3}.
struct Significant {
    std::string digits;
    int exponent = 0;
};

Significant significantDigits(double magnitude)
{
    // "d.dddddddddddddde+XX": to_chars rounds to 15 significant digits
    // exactly, and the exponent it prints is the one after that rounding,
    // so 999999999999999,9 gives "1.00000000000000e+15".
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                         std::chars_format::scientific, SignificantDigits - 1);
    const std::string_view sci(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const auto e = sci.find('e');
    Significant s;
    s.digits.push_back(sci.front());
    if (e > 1)
        s.digits.append(sci.substr(2, e - 2));
    s.exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    while (s.digits.size() > 1 && s.digits.back() == '0')
        s.digits.pop_back();
    return s;
}

// "0,00123", "415,96", "16638,6", "1000".
std::string fixedForm(const Significant &s)
{
    std::string out;
    if (s.exponent < 0) {
        out += '0';
        out += DecimalSeparator;
        out.append(static_cast<std::size_t>(-s.exponent - 1), '0');
        out += s.digits;
        return out;
    }
    const auto whole = static_cast<std::size_t>(s.exponent) + 1;
    if (s.digits.size() <= whole) {
        out += s.digits;
        out.append(whole - s.digits.size(), '0');
    } else {
        out.append(s.digits, 0, whole);
        out += DecimalSeparator;
        out.append(s.digits, whole);
    }
    return out;
}

// "1E+15", "1,66386E+308", "1E-05".
std::string exponentForm(const Significant &s)
{
    std::string out(1, s.digits.front());
    if (s.digits.size() > 1) {
        out += DecimalSeparator;
        out.append(s.digits, 1);
    }
    const int magnitude = std::abs(s.exponent);
    out += s.exponent < 0 ? "E-" : "E+";
    if (magnitude < 10)
        out += '0';
    out += std::to_string(magnitude);
    return out;
}

} // namespace

std::string writeNumber(double value)
{
    if (value == 0.0)
        return "0";
    // The conversion refuses a result that is not finite before it writes
    // one; an empty text here would read as 0 to the next key.
    if (!std::isfinite(value))
        std::abort();
    const Significant s = significantDigits(std::fabs(value));
    const bool fixed = s.exponent >= -4 && s.exponent <= 14;
    std::string out = value < 0 ? "-" : "";
    out += fixed ? fixedForm(s) : exponentForm(s);
    return out;
}

} // namespace converter
