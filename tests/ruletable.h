// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Tables of cases whose rows are named after the rule each pins: a struct
// with a `rule` first (a C string or a std::string, as read from a .tsv),
// and a GoogleTest table over it. A failing row then shows its rule, in the
// test's name and in its report.
//   INSTANTIATE_TEST_SUITE_P(Rules, Table, testing::ValuesIn(Cases), tests::ruleName<Case>);
// and, in the namespace of the case structs, `using tests::PrintTo;`.
// Nothing here needs GoogleTest itself, so the Qt tests' tables share it.
#pragma once

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace testing {
template <class ParamType> struct TestParamInfo; // GoogleTest's, in its tests
} // namespace testing

namespace tests {

// The releases' clang-format versions lay a requirement out each its own way.
// clang-format off
template <typename Case>
concept RuleCase = requires(const Case &c) {
    { c.rule } -> std::convertible_to<std::string_view>;
};
// clang-format on

// The row's name for GoogleTest: its rule with every other character than a
// letter or digit as "_", and its place in the table, which keeps it unique.
template <RuleCase Case> std::string ruleName(const testing::TestParamInfo<Case> &info)
{
    std::string name;
    for (const char c : std::string_view(info.param.rule))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + "_" + std::to_string(info.index);
}

// A row as GoogleTest prints it in a failure: its rule, not its bytes.
template <RuleCase Case> void PrintTo(const Case &c, std::ostream *os)
{
    *os << '"' << std::string_view(c.rule) << '"';
}

} // namespace tests
