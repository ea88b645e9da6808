// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Tables of cases whose rows are named after the rule each pins: a struct
// with a `const char *rule` first, and a GoogleTest table over it. A failing
// row then shows its rule, in the test's name and in its report.
//   INSTANTIATE_TEST_SUITE_P(Rules, Table, testing::ValuesIn(Cases), tests::ruleName<Case>);
// and, in the namespace of the case structs, `using tests::PrintTo;`.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>

namespace tests {

template <typename Case>
concept RuleCase = requires(const Case &c) {
    { c.rule } -> std::convertible_to<const char *>;
};

// The row's name for GoogleTest: its rule with every other character than a
// letter or digit as "_", and its place in the table, which keeps it unique.
template <RuleCase Case> std::string ruleName(const testing::TestParamInfo<Case> &info)
{
    std::string name;
    for (const char *c = info.param.rule; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name + "_" + std::to_string(info.index);
}

// A row as GoogleTest prints it in a failure: its rule, not its bytes.
template <RuleCase Case> void PrintTo(const Case &c, std::ostream *os)
{
    *os << '"' << c.rule << '"';
}

} // namespace tests
