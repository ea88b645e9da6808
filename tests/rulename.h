// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Test names from the rule texts of a table's rows, so that a failure says
// which rule broke: a row {"2,5 EUR -> 415,96 (tie goes to even)", ...} runs
// as ..._2_5_EUR____415_96__tie_goes_to_even__7.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

template <typename Case> std::string ruleName(const testing::TestParamInfo<Case> &info)
{
    std::string name;
    for (const char *c = info.param.rule; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name + "_" + std::to_string(info.index);
}
