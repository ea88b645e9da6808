// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "converter/amountreader.h"

#include "text/characters.h"

#include <algorithm>
#include <iterator>

namespace converter {
namespace {

struct Mark {
    std::string_view text; // lower case
    Currency currency;
};

// The longer of two marks that begin or end alike comes first, so that
// "ptas." is not read as "ptas" followed by a point.
constexpr Mark Marks[] = {
    {"euros", Currency::Euros},          {"euro", Currency::Euros},     {"eur", Currency::Euros},
    {"\xE2\x82\xAC", Currency::Euros}, // €
    {"pesetas", Currency::Pesetas},      {"peseta", Currency::Pesetas}, {"ptas.", Currency::Pesetas},
    {"ptas", Currency::Pesetas},         {"pta.", Currency::Pesetas},   {"pta", Currency::Pesetas},
    {"pts.", Currency::Pesetas},         {"pts", Currency::Pesetas},    {"esp", Currency::Pesetas},
    {"\xE2\x82\xA7", Currency::Pesetas}, // ₧
};

// The number's part of `text` (trimmed of blanks) and the currency its mark
// says, the mark and the blanks beside it left out.
struct AmountAndMark {
    std::string_view number;
    Currency currency = Currency::Unmarked;
};

AmountAndMark withoutMark(std::string_view text)
{
    for (const Mark &m : Marks) {
        if (text.size() >= m.text.size() && text::equalIgnoringCase(text.substr(0, m.text.size()), m.text))
            return {trimBlanks(text.substr(m.text.size())), m.currency};
    }
    for (const Mark &m : Marks) {
        if (text.size() >= m.text.size() && text::equalIgnoringCase(text.substr(text.size() - m.text.size()), m.text))
            return {trimBlanks(text.substr(0, text.size() - m.text.size())), m.currency};
    }
    return {text, Currency::Unmarked};
}

// Characters, not bytes, as the user counts them: a lead byte starts one.
std::size_t characterPosition(std::string_view text, std::size_t offset)
{
    return std::size_t(std::count_if(text.begin(), text.begin() + std::ptrdiff_t(offset), text::startsCharacter)) + 1;
}

std::string characterAt(std::string_view text, std::size_t offset)
{
    std::size_t end = offset + 1;
    while (end < text.size() && !text::startsCharacter(text[end]))
        ++end;
    return std::string(text.substr(offset, end - offset));
}

} // namespace

AmountRead readAmount(std::string_view text)
{
    const AmountAndMark amount = withoutMark(trimBlanks(text));
    const NumberRead read = readNumber(amount.number);
    AmountRead result{read.error, read.value, amount.currency, {}};
    if (read.error == ReadError::StrayCharacter || read.error == ReadError::DecimalPoint) {
        const std::size_t offset = std::size_t(amount.number.data() - text.data()) + read.culprit;
        result.culprit = {characterAt(text, offset), characterPosition(text, offset)};
    }
    return result;
}

} // namespace converter
